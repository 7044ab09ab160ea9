import { useCallback, useState } from "react";
import { readRememberMe, readSavedLogin } from "../core/session";

export type SignInMode = "login" | "register" | "forgot" | "reset";
export type TwoFactorStep = "none" | "setup" | "challenge";

/** Everything the sign-in card remembers while it is open; lost when it closes. */
export interface SignInState {
  mode: SignInMode;
  twoFactorStep: TwoFactorStep;
  /** E-mail or user name in sign-in; the e-mail in registration. */
  identifier: string;
  username: string;
  password: string;
  confirmPassword: string;
  rememberMe: boolean;
  error: string;
  info: string;
  busy: boolean;
  resetEmail: string;
  resetCode: string;
  newPassword: string;
  confirmNewPassword: string;
  qrCodeUrl: string;
  totpSecret: string;
  pendingUserId: string;
  twoFactorCode: string;
}

export type UpdateSignIn = (changes: Partial<SignInState>) => void;

/** What every form receives: the shared state, a merge-style setter and the root's callback. */
export interface SignInFormProps {
  state: SignInState;
  update: UpdateSignIn;
  onSignedIn: () => void;
}

export function initialSignInState(): SignInState {
  return {
    mode: "login",
    twoFactorStep: "none",
    identifier: readSavedLogin() ?? "",
    username: "",
    password: "",
    confirmPassword: "",
    rememberMe: readRememberMe(),
    error: "",
    info: "",
    busy: false,
    resetEmail: "",
    resetCode: "",
    newPassword: "",
    confirmNewPassword: "",
    qrCodeUrl: "",
    totpSecret: "",
    pendingUserId: "",
    twoFactorCode: "",
  };
}

export function useSignInState(): [SignInState, UpdateSignIn] {
  const [state, setState] = useState(initialSignInState);
  // Merging into the latest state lets a form update after an await without losing typing.
  const update = useCallback<UpdateSignIn>((changes) => setState((previous) => ({ ...previous, ...changes })), []);
  return [state, update];
}
