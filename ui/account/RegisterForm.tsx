import { api } from "../core/api";
import { Input } from "../components/Input";
import { FormMessages } from "./FormMessages";
import { SAMPLE_EMAIL } from "./LoginForm";
import { registrationProblem } from "./signInChecks";
import type { SignInFormProps } from "./signInState";
import { SubmitButton } from "./SubmitButton";
import { runFormRequest } from "./formRequest";
import { FormFrame } from "./FormFrame";

async function submitRegistration({ state, update }: SignInFormProps): Promise<void> {
  update({ error: "", info: "" });
  const problem = registrationProblem({
    email: state.identifier,
    username: state.username,
    password: state.password,
    confirmPassword: state.confirmPassword,
  });
  if (problem) {
    update({ error: problem });
    return;
  }
  await runFormRequest(
    update,
    () => api.auth.register(state.identifier, state.username, state.password),
    (reply) => ({
      qrCodeUrl: reply.qrCodeUrl ?? "",
      totpSecret: reply.totpSecret ?? "",
      pendingUserId: reply.userId ?? "",
      twoFactorStep: "setup",
    }),
    "Błąd rejestracji. Serwer może być wyłączony.",
  );
}

export function RegisterForm(props: SignInFormProps) {
  const { state, update } = props;
  return (
    <FormFrame onSubmit={() => submitRegistration(props)}>
      <Input
        label="Email"
        type="email"
        placeholder={SAMPLE_EMAIL}
        autoComplete="email"
        required
        value={state.identifier}
        onChange={(event) => update({ identifier: event.target.value })}
      />
      <Input
        label="Nazwa użytkownika"
        placeholder="TwójNick"
        autoComplete="username"
        required
        value={state.username}
        onChange={(event) => update({ username: event.target.value })}
      />
      <div className="grid grid-cols-2 gap-3">
        <Input
          label="Hasło"
          type="password"
          placeholder="••••••••"
          autoComplete="new-password"
          required
          value={state.password}
          onChange={(event) => update({ password: event.target.value })}
        />
        <Input
          label="Potwierdź hasło"
          type="password"
          placeholder="••••••••"
          autoComplete="new-password"
          required
          value={state.confirmPassword}
          onChange={(event) => update({ confirmPassword: event.target.value })}
        />
      </div>
      <FormMessages info={state.info} error={state.error} />
      <SubmitButton busy={state.busy} busyText="Ładowanie...">
        Zarejestruj się
      </SubmitButton>
    </FormFrame>
  );
}
