import logoUrl from "../assets/logo.svg";
import { ForgotPasswordForm } from "./ForgotPasswordForm";
import { LoginForm } from "./LoginForm";
import { RegisterForm } from "./RegisterForm";
import { ResetPasswordForm } from "./ResetPasswordForm";
import { signInHeading } from "./signInHeading";
import { useSignInState, type SignInFormProps } from "./signInState";
import { SignInTabs } from "./SignInTabs";
import { TotpChallengeForm } from "./TotpChallengeForm";
import { TotpSetupForm } from "./TotpSetupForm";

/** The one screen of a signed-out user: a card holding one of the five forms at a time. */
export function SignInScreen({ onSignedIn }: { onSignedIn: () => void }) {
  const [state, update] = useSignInState();
  const { title, subtitle } = signInHeading(state.twoFactorStep, state.mode);
  const showTabs = state.twoFactorStep === "none" && (state.mode === "login" || state.mode === "register");
  const formProps: SignInFormProps = { state, update, onSignedIn };

  return (
    <div className="relative flex h-full w-full items-center justify-center overflow-y-auto bg-[var(--bg-app)] p-6">
      <Backdrop />
      <main className="relative z-10 my-auto flex w-full max-w-[420px] flex-col gap-6 rounded-2xl border border-[#2A2C31] bg-[#15171A]/95 p-8 shadow-2xl shadow-black/60 backdrop-blur">
        <header className="flex flex-col items-center gap-3 text-center">
          <img src={logoUrl} alt="Vantro" className="h-14 w-14 drop-shadow-[0_8px_24px_rgba(89,0,255,0.45)]" draggable={false} />
          <h1 className="text-2xl font-extrabold tracking-tight text-[var(--text-normal)]">{title}</h1>
          <p className="text-sm text-[#9CA3AF]">{subtitle}</p>
        </header>
        {showTabs && <SignInTabs mode={state.mode} update={update} />}
        <ActiveForm {...formProps} />
        <p className="text-center text-xs leading-relaxed text-[var(--text-muted)]">
          Logując się akceptujesz <span className="font-semibold text-[#9CA3AF]">Regulamin</span> i{" "}
          <span className="font-semibold text-[#9CA3AF]">Politykę Prywatności</span> Vantro.
        </p>
      </main>
    </div>
  );
}

/** A two-factor step outranks the mode. */
function ActiveForm(props: SignInFormProps) {
  const { twoFactorStep, mode } = props.state;
  if (twoFactorStep === "setup") return <TotpSetupForm {...props} />;
  if (twoFactorStep === "challenge") return <TotpChallengeForm {...props} />;
  switch (mode) {
    case "register":
      return <RegisterForm {...props} />;
    case "forgot":
      return <ForgotPasswordForm {...props} />;
    case "reset":
      return <ResetPasswordForm {...props} />;
    default:
      return <LoginForm {...props} />;
  }
}

/** Soft brand-coloured glows behind the card; purely decorative. */
function Backdrop() {
  return (
    <div aria-hidden className="pointer-events-none absolute inset-0 overflow-hidden">
      <div className="absolute -top-32 -left-24 h-96 w-96 rounded-full bg-[#5900ff]/20 blur-3xl" />
      <div className="absolute -right-24 -bottom-32 h-96 w-96 rounded-full bg-[#ff39b0]/15 blur-3xl" />
    </div>
  );
}
