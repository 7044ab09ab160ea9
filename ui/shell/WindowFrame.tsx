import type { ReactNode } from "react";
import { TitleBar } from "./TitleBar";

/** The rounded dark window body; its transparent corners let the desktop show through. */
export function WindowFrame({ children }: { children?: ReactNode }) {
  return (
    <div className="flex h-full w-full flex-col overflow-hidden rounded-xl border border-[#2A2C31] bg-[#0F1014]">
      <TitleBar />
      <div className="relative min-h-0 flex-1">{children}</div>
    </div>
  );
}
