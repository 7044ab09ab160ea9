import { api, type SignInReply } from "../core/api";
import { Button } from "../components/Button";
import { CodeInput } from "./CodeInput";
import { completeSignIn } from "./completeSignIn";
import { FormMessages } from "./FormMessages";
import { finishSignIn } from "./passwordSignIn";
import { failureText } from "./signInChecks";
import type { SignInFormProps } from "./signInState";
import { SubmitButton } from "./SubmitButton";
import { FormFrame } from "./FormFrame";

/** Both ways out of enrolment sign the new user in the same way. */
async function enrolmentStep(
  { state, update, onSignedIn }: SignInFormProps,
  request: () => Promise<SignInReply>,
  fallbackText: string,
): Promise<void> {
  update({ error: "", busy: true });
  let reply: SignInReply;
  try {
    reply = await request();
  } catch (error) {
    update({ error: failureText(error, fallbackText), busy: false });
    return;
  }
  const completion = { identifier: state.identifier, rememberMe: state.rememberMe, dropBanner: true };
  finishSignIn(() => completeSignIn(reply, completion), update, onSignedIn, fallbackText);
}

export function TotpSetupForm(props: SignInFormProps) {
  const { state, update } = props;
  const verify = () =>
    enrolmentStep(props, () => api.auth.verifyTotpSetup(state.pendingUserId, state.twoFactorCode), "Niepoprawny kod z aplikacji Authenticator.");
  const skip = () => enrolmentStep(props, () => api.auth.skipTotpSetup(state.pendingUserId), "Błąd podczas logowania.");

  return (
    <FormFrame onSubmit={verify}>
      <p className="text-sm leading-relaxed text-[#9CA3AF]">
        Zeskanuj poniższy kod QR za pomocą aplikacji <strong className="text-[var(--text-normal)]">Microsoft Authenticator</strong>
        , a następnie przepisz 6-cyfrowy kod, aby dokończyć rejestrację.
      </p>
      <div className="flex justify-center">
        <div className="rounded-xl bg-white p-3 shadow-lg shadow-black/40">
          <img src={state.qrCodeUrl} alt="TOTP QR Code" width={180} height={180} className="block h-[180px] w-[180px]" />
        </div>
      </div>
      <div className="flex flex-col gap-1.5">
        <span className="text-[11px] font-bold uppercase tracking-wider text-[#9CA3AF]">Klucz konfiguracji (opcjonalny)</span>
        <code
          data-testid="totp-secret"
          className="rounded-lg border border-[#2A2C31] bg-[var(--bg-input)] px-3 py-2 text-center font-mono text-sm break-all text-[var(--text-normal)] select-all"
        >
          {state.totpSecret}
        </code>
      </div>
      <CodeInput
        label="Kod z aplikacji Authenticator"
        placeholder="000000"
        value={state.twoFactorCode}
        onChange={(digits) => update({ twoFactorCode: digits })}
      />
      <FormMessages error={state.error} />
      <SubmitButton busy={state.busy} busyText="Aktywowanie...">
        Aktywuj i zaloguj się
      </SubmitButton>
      <Button variant="ghost" size="sm" disabled={state.busy} onClick={() => void skip()}>
        Pomiń konfigurację 2FA na później →
      </Button>
    </FormFrame>
  );
}
