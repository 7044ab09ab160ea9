import { api } from "../core/api";
import { Input } from "../components/Input";
import { BackToSignInButton } from "./BackToSignInButton";
import { CodeInput } from "./CodeInput";
import { FormMessages } from "./FormMessages";
import { passwordResetProblem } from "./signInChecks";
import type { SignInFormProps } from "./signInState";
import { SubmitButton } from "./SubmitButton";
import { runFormRequest } from "./formRequest";
import { FormFrame } from "./FormFrame";

async function changePassword({ state, update }: SignInFormProps): Promise<void> {
  update({ error: "", info: "" });
  const problem = passwordResetProblem({
    code: state.resetCode,
    newPassword: state.newPassword,
    confirmNewPassword: state.confirmNewPassword,
  });
  if (problem) {
    update({ error: problem });
    return;
  }
  await runFormRequest(
    update,
    () => api.auth.resetPassword(state.resetEmail, state.resetCode, state.newPassword),
    (reply) => ({
      info: reply?.message || "Hasło zostało zmienione. Zaloguj się nowym hasłem.",
      password: "",
      confirmPassword: "",
      mode: "login",
    }),
    "Błąd podczas zmiany hasła.",
  );
}

export function ResetPasswordForm(props: SignInFormProps) {
  const { state, update } = props;
  return (
    <FormFrame onSubmit={() => changePassword(props)}>
      <p className="text-sm leading-relaxed text-[#9CA3AF]">
        Wysłaliśmy 6-cyfrowy kod na adres <strong className="text-[var(--text-normal)]">{state.resetEmail}</strong>. Wpisz go
        poniżej i podaj nowe hasło.
      </p>
      <CodeInput
        label="Kod z wiadomości e-mail"
        placeholder="123456"
        value={state.resetCode}
        onChange={(digits) => update({ resetCode: digits })}
      />
      <Input
        label="Nowe Hasło"
        type="password"
        placeholder="••••••••"
        autoComplete="new-password"
        required
        value={state.newPassword}
        onChange={(event) => update({ newPassword: event.target.value })}
      />
      <Input
        label="Potwierdź Nowe Hasło"
        type="password"
        placeholder="••••••••"
        autoComplete="new-password"
        required
        value={state.confirmNewPassword}
        onChange={(event) => update({ confirmNewPassword: event.target.value })}
      />
      <FormMessages info={state.info} error={state.error} />
      <SubmitButton busy={state.busy} busyText="Zmienianie...">
        Zmień hasło
      </SubmitButton>
      <BackToSignInButton update={update} disabled={state.busy} />
    </FormFrame>
  );
}
