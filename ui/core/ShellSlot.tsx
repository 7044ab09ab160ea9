import { Avatar } from "../components/Avatar";
import { useStore } from "./store";

/**
 * Slot of the application shell, which fills the window while signed in. Until the shell
 * arrives it shows who is signed in; it is loaded on demand, so nothing of the signed-in
 * side is fetched before the sign-in screen is usable.
 */
export default function ShellSlot() {
  const user = useStore((state) => state.currentUser);
  const name = user?.displayName || user?.username || "";
  return (
    <section data-testid="app-shell-slot" aria-label="AppShell" className="flex h-full w-full items-center justify-center bg-[var(--bg-primary)]">
      <div className="flex flex-col items-center gap-3">
        <Avatar name={name} src={user?.avatar ?? null} size="xl" status="online" />
        {name && (
          <p className="text-base font-semibold text-[var(--text-normal)]">
            {name}
            {user?.tag && <span className="font-normal text-[#9CA3AF]">#{user.tag}</span>}
          </p>
        )}
      </div>
    </section>
  );
}
