import { LogIn, UserPlus } from "lucide-react";
import type { SignInMode, UpdateSignIn } from "./signInState";

const TABS = [
  { mode: "login", label: " Logowanie", Icon: LogIn },
  { mode: "register", label: " Rejestracja", Icon: UserPlus },
] as const;

/** Switching tabs clears the messages but keeps every typed field. */
export function SignInTabs({ mode, update }: { mode: SignInMode; update: UpdateSignIn }) {
  return (
    <div role="tablist" className="grid grid-cols-2 gap-1 rounded-xl border border-[#2A2C31] bg-[var(--bg-tertiary)] p-1">
      {TABS.map(({ mode: tabMode, label, Icon }) => {
        const active = mode === tabMode;
        return (
          <button
            key={tabMode}
            type="button"
            role="tab"
            aria-selected={active}
            onClick={() => update({ mode: tabMode, error: "", info: "" })}
            className={`flex h-9 items-center justify-center gap-1 rounded-lg text-sm font-semibold transition-colors ${
              active ? "bg-[#1c1f27] text-[var(--text-normal)] shadow" : "text-[#9CA3AF] hover:text-[var(--text-normal)]"
            }`}
          >
            <Icon size={15} />
            {label}
          </button>
        );
      })}
    </div>
  );
}
