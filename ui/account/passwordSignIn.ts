import { api, type LoginReply, type SignInReply } from "../core/api";
import { completeDemoSignIn, completeSignIn, matchesDemoSignIn } from "./completeSignIn";
import { failureText } from "./signInChecks";
import type { SignInFormProps } from "./signInState";

const LOGIN_FAILED = "Nieprawidłowy email lub hasło.";

function asksForCode(reply: LoginReply): reply is { totpRequired: true; userId: string } {
  return (reply as { totpRequired?: unknown }).totpRequired === true;
}

/**
 * The sign-in submit, shared by the password form and the two-factor challenge (which sends
 * the typed code along; the password form's code is empty and so is not sent).
 */
export async function submitPasswordSignIn({ state, update, onSignedIn }: SignInFormProps): Promise<void> {
  const { identifier, password, twoFactorCode, rememberMe } = state;
  update({ error: "", info: "", busy: true });

  let reply: LoginReply;
  try {
    reply = await api.auth.login(identifier, password, twoFactorCode);
  } catch (error) {
    // Only a failed login request may fall back to the demo sign-in.
    if (matchesDemoSignIn(identifier, password)) {
      completeDemoSignIn(identifier, rememberMe);
      update({ busy: false });
      onSignedIn();
      return;
    }
    update({ error: failureText(error, LOGIN_FAILED), busy: false });
    return;
  }

  if (asksForCode(reply)) {
    update({ pendingUserId: reply.userId ?? "", twoFactorStep: "challenge", busy: false });
    return;
  }
  finishSignIn(() => completeSignIn(reply as SignInReply, { identifier, rememberMe }), update, onSignedIn, LOGIN_FAILED);
}

/**
 * Stores the session and leaves the screen. A success reply of an unexpected shape must not
 * leave the form stuck busy: it is logged and shown like a failed request.
 */
export function finishSignIn(
  complete: () => void,
  update: SignInFormProps["update"],
  onSignedIn: () => void,
  fallbackText: string,
): void {
  try {
    complete();
  } catch (error) {
    console.error("[SignIn]", error);
    update({ error: failureText(error, fallbackText), busy: false });
    return;
  }
  update({ busy: false });
  onSignedIn();
}
