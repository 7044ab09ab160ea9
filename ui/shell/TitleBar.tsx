import { Minus, X } from "lucide-react";
import { closeWindow, minimizeWindow } from "../host/bridge";
import { DRAG_REGION_ATTRIBUTE } from "../host/injected";
import logoUrl from "../assets/logo.svg";

const dragRegion = { [DRAG_REGION_ATTRIBUTE]: "" };

/** The window's own title bar: the native window has none. */
export function TitleBar() {
  return (
    <div
      {...dragRegion}
      className="flex h-8 shrink-0 select-none items-center justify-between border-b border-[#2A2C31] bg-[#0F1014] pl-3"
    >
      <div {...dragRegion} className="flex items-center gap-2">
        <img src={logoUrl} alt="" className="pointer-events-none h-4 w-4" draggable={false} />
        <span {...dragRegion} className="text-xs font-semibold tracking-wide text-[#9CA3AF]">
          Vantro
        </span>
      </div>
      <div className="flex h-full">
        <button
          type="button"
          aria-label="Minimalizuj"
          onClick={() => void minimizeWindow()}
          className="flex h-full w-11 items-center justify-center text-[#9CA3AF] hover:bg-white/10 hover:text-white"
        >
          <Minus size={14} />
        </button>
        <button
          type="button"
          aria-label="Zamknij"
          onClick={() => void closeWindow()}
          className="flex h-full w-11 items-center justify-center rounded-tr-xl text-[#9CA3AF] hover:bg-[#f23f43] hover:text-white"
        >
          <X size={14} />
        </button>
      </div>
    </div>
  );
}
