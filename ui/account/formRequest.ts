import { failureText } from "./signInChecks";
import type { SignInState, UpdateSignIn } from "./signInState";

/**
 * Runs one form request with the busy state on. Success applies the form's own changes;
 * a failure shows the service's text, or the form's fallback when that text is empty.
 */
export async function runFormRequest<T>(
  update: UpdateSignIn,
  request: () => Promise<T>,
  onSuccess: (reply: T) => Partial<SignInState>,
  fallbackText: string,
): Promise<void> {
  update({ busy: true });
  try {
    const reply = await request();
    update({ ...onSuccess(reply), busy: false });
  } catch (error) {
    update({ error: failureText(error, fallbackText), busy: false });
  }
}
