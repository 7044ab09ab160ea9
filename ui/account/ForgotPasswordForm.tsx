import { api } from "../core/api";
import { Input } from "../components/Input";
import { BackToSignInButton } from "./BackToSignInButton";
import { FormMessages } from "./FormMessages";
import { SAMPLE_EMAIL } from "./LoginForm";
import type { SignInFormProps } from "./signInState";
import { SubmitButton } from "./SubmitButton";
import { runFormRequest } from "./formRequest";
import { FormFrame } from "./FormFrame";

async function requestResetCode({ state, update }: SignInFormProps): Promise<void> {
  update({ error: "", info: "" });
  if (!state.resetEmail) {
    update({ error: "Wprowadź swój adres email." });
    return;
  }
  await runFormRequest(
    update,
    () => api.auth.forgotPassword(state.resetEmail),
    (reply) => ({ info: reply?.message || "Kod weryfikacyjny został wysłany na Twój email.", mode: "reset" }),
    "Nie udało się wysłać kodu resetowania.",
  );
}

export function ForgotPasswordForm(props: SignInFormProps) {
  const { state, update } = props;
  return (
    <FormFrame onSubmit={() => requestResetCode(props)}>
      <Input
        label="Twój adres e-mail"
        type="email"
        placeholder={SAMPLE_EMAIL}
        autoComplete="email"
        required
        value={state.resetEmail}
        onChange={(event) => update({ resetEmail: event.target.value })}
      />
      <FormMessages info={state.info} error={state.error} />
      <SubmitButton busy={state.busy} busyText="Wysyłanie...">
        Wyślij kod weryfikacyjny
      </SubmitButton>
      <BackToSignInButton update={update} disabled={state.busy} />
    </FormFrame>
  );
}
