import { Input } from "../components/Input";
import { FormMessages } from "./FormMessages";
import { submitPasswordSignIn } from "./passwordSignIn";
import type { SignInFormProps } from "./signInState";
import { SubmitButton } from "./SubmitButton";
import { FormFrame } from "./FormFrame";

export const SAMPLE_EMAIL = "jan.kowalski@example.com";

export function LoginForm(props: SignInFormProps) {
  const { state, update } = props;

  const openPasswordReset = () =>
    update({
      resetEmail: state.identifier.includes("@") ? state.identifier : "",
      mode: "forgot",
      error: "",
      info: "",
    });

  return (
    <FormFrame onSubmit={() => submitPasswordSignIn(props)}>
      <Input
        label="Email lub nazwa użytkownika"
        placeholder={`${SAMPLE_EMAIL} lub TwójNick`}
        autoComplete="username"
        required
        value={state.identifier}
        onChange={(event) => update({ identifier: event.target.value })}
      />
      <Input
        label="Hasło"
        type="password"
        placeholder="••••••••"
        autoComplete="current-password"
        required
        value={state.password}
        onChange={(event) => update({ password: event.target.value })}
        labelAside={
          <button type="button" onClick={openPasswordReset} className="text-xs font-medium text-[var(--text-link)] hover:underline">
            Zapomniałeś hasła?
          </button>
        }
      />
      <label className="flex cursor-pointer items-center gap-2.5 text-sm text-[#9CA3AF] select-none">
        <input
          type="checkbox"
          checked={state.rememberMe}
          onChange={(event) => update({ rememberMe: event.target.checked })}
          className="h-4 w-4 cursor-pointer accent-white"
        />
        Zapamiętaj moje logowanie
      </label>
      <FormMessages info={state.info} error={state.error} />
      <SubmitButton busy={state.busy} busyText="Ładowanie...">
        Zaloguj się
      </SubmitButton>
    </FormFrame>
  );
}
