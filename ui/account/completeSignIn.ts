import type { SignInReply } from "../core/api";
import { settings } from "../core/config";
import { buildSignedInUser, rememberSignIn } from "../core/session";
import { useStore } from "../core/store";

export interface SignInCompletion {
  identifier: string;
  rememberMe: boolean;
  /** Registration replies carry no banner; the record then stores null. */
  dropBanner?: boolean;
}

/** Every successful sign-in ends here: remember the choice, store the session. */
export function completeSignIn(reply: SignInReply, { identifier, rememberMe, dropBanner }: SignInCompletion): void {
  rememberSignIn(identifier, rememberMe);
  const user = buildSignedInUser(reply.user, dropBanner ? { banner: null } : undefined);
  useStore.getState().setAuth(user, reply.token, reply.refreshToken);
}

/** The offline demo sign-in applies only when it is switched on and both values match exactly. */
export function matchesDemoSignIn(identifier: string, password: string): boolean {
  return (
    settings.demoSignInEnabled &&
    identifier === settings.demoSignInIdentifier &&
    password === settings.demoSignInPassword
  );
}

/** Signs in with whatever user record the store holds and the placeholder token. */
export function completeDemoSignIn(identifier: string, rememberMe: boolean): void {
  rememberSignIn(identifier, rememberMe);
  const { currentUser, setAuth } = useStore.getState();
  setAuth(currentUser, settings.demoSignInToken);
}
