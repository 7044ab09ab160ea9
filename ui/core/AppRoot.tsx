import { lazy, Suspense, useEffect } from "react";
import { SignInScreen } from "../account/SignInScreen";
import { WindowFrame } from "../shell/WindowFrame";
import { AppErrorBoundary } from "./AppErrorBoundary";
import { blockDevToolsShortcuts } from "./devToolsShortcuts";
import { LoadingScreen } from "./LoadingScreen";
import { NoticeDialog, useNoticeMessage } from "./NoticeDialog";
import { isBotAuthorizeAddress } from "./routes";
import { useStartup, type StartupState } from "./useStartup";

// Everything behind sign-in, and the rarely seen update screen, load on demand so that the
// first screen needs only the sign-in code.
const UpdateScreen = lazy(() => import("../platform/UpdateScreen"));
const ShellSlot = lazy(() => import("./ShellSlot"));
const BotAuthorizeSlot = lazy(() => import("./BotAuthorizeSlot"));

if (import.meta.env.VITE_E2E_HOOKS === "true") {
  void import("./e2eHooks").then((hooks) => hooks.installE2EHooks());
}

export function AppRoot() {
  const startup = useStartup();
  const [notice, closeNotice] = useNoticeMessage();
  useEffect(() => blockDevToolsShortcuts(), []);

  // The window frame sits outside the error boundary so that the window can still be
  // moved and closed when a view has failed.
  return (
    <WindowFrame>
      <AppErrorBoundary>
        <Suspense fallback={<LoadingScreen />}>
          <CurrentScreen startup={startup} />
        </Suspense>
        <NoticeDialog message={notice} onClose={closeNotice} />
      </AppErrorBoundary>
    </WindowFrame>
  );
}

/** Which screen fills the window, by priority. */
function CurrentScreen({ startup }: { startup: StartupState }) {
  if (startup.pendingUpdate) {
    return (
      <UpdateScreen
        record={startup.pendingUpdate}
        status={startup.updateStatus}
        error={startup.updateError}
        onSkip={startup.skipUpdate}
        onInstall={startup.retryUpdate}
      />
    );
  }
  if (startup.loading) return <LoadingScreen text="Weryfikowanie sesji..." />;
  if (startup.signedIn) return isBotAuthorizeAddress(window.location) ? <BotAuthorizeSlot /> : <ShellSlot />;
  return <SignInScreen onSignedIn={startup.markSignedIn} />;
}
