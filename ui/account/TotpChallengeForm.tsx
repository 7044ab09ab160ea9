import { Button } from "../components/Button";
import { CodeInput } from "./CodeInput";
import { FormMessages } from "./FormMessages";
import { submitPasswordSignIn } from "./passwordSignIn";
import type { SignInFormProps } from "./signInState";
import { SubmitButton } from "./SubmitButton";
import { FormFrame } from "./FormFrame";

/** The code asked for at sign-in; the submit repeats the password sign-in with the code. */
export function TotpChallengeForm(props: SignInFormProps) {
  const { state, update } = props;
  return (
    <FormFrame onSubmit={() => submitPasswordSignIn(props)}>
      <p className="text-sm leading-relaxed text-[#9CA3AF]">
        To konto ma włączoną weryfikację dwuetapową. Przepisz 6-cyfrowy kod z aplikacji{" "}
        <strong className="text-[var(--text-normal)]">Microsoft Authenticator</strong> na swoim telefonie.
      </p>
      <CodeInput
        label="Kod z aplikacji Authenticator"
        placeholder="000000"
        autoFocus
        value={state.twoFactorCode}
        onChange={(digits) => update({ twoFactorCode: digits })}
      />
      <FormMessages error={state.error} />
      <SubmitButton busy={state.busy} busyText="Logowanie...">
        Zaloguj się
      </SubmitButton>
      <Button variant="ghost" size="sm" disabled={state.busy} onClick={() => update({ twoFactorStep: "none", twoFactorCode: "" })}>
        Powrót do logowania
      </Button>
    </FormFrame>
  );
}
