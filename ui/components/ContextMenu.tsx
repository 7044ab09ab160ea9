import { useEffect, useRef, type ReactNode } from "react";
import { Copy } from "lucide-react";
import { useStore } from "../core/store";
import { contextMenuPosition } from "./contextMenuPosition";

export interface ContextMenuEntry {
  label: string;
  icon?: ReactNode;
  onClick: () => void;
  danger?: boolean;
  /** Draws a separator line before this entry. */
  separator?: boolean;
}

export interface ContextMenuProps {
  x: number;
  y: number;
  entries: ContextMenuEntry[];
  onClose: () => void;
  /** When given (and developer mode is not off), a last entry copies this id. */
  copyId?: string;
}

export function ContextMenu({ x, y, entries, onClose, copyId }: ContextMenuProps) {
  const developerMode = useStore((state) => state.userSettings?.developerMode);
  const menuRef = useRef<HTMLDivElement>(null);
  const shown: ContextMenuEntry[] =
    copyId !== undefined && developerMode !== false
      ? [...entries, { label: "Kopiuj ID", icon: <Copy size={14} />, separator: true, onClick: () => void navigator.clipboard?.writeText(copyId) }]
      : entries;
  const { left, top } = contextMenuPosition({ x, y }, { width: window.innerWidth, height: window.innerHeight }, shown.length);

  useEffect(() => {
    const closeOnOutsidePress = (event: MouseEvent) => {
      if (!menuRef.current?.contains(event.target as Node)) onClose();
    };
    const closeOnEscape = (event: KeyboardEvent) => {
      if (event.key === "Escape") onClose();
    };
    document.addEventListener("mousedown", closeOnOutsidePress);
    window.addEventListener("keydown", closeOnEscape);
    return () => {
      document.removeEventListener("mousedown", closeOnOutsidePress);
      window.removeEventListener("keydown", closeOnEscape);
    };
  }, [onClose]);

  return (
    <div
      ref={menuRef}
      role="menu"
      style={{ left, top }}
      className="fixed z-[60] min-w-[200px] rounded-lg border border-[#2A2C31] bg-[#111214] p-1.5 shadow-2xl shadow-black/60"
    >
      {shown.map((entry, index) => (
        <div key={`${entry.label}-${index}`}>
          {entry.separator && index > 0 && <div role="separator" className="mx-1 my-1 h-px bg-[#2A2C31]" />}
          <button
            type="button"
            role="menuitem"
            onClick={() => {
              entry.onClick();
              onClose();
            }}
            className={`flex h-8 w-full items-center gap-2 rounded px-2 text-left text-sm transition-colors ${
              entry.danger ? "text-[#f23f43] hover:bg-[#f23f43] hover:text-white" : "text-[#d1d5db] hover:bg-[#5865f2] hover:text-white"
            }`}
          >
            {entry.icon}
            <span className="flex-1">{entry.label}</span>
          </button>
        </div>
      ))}
    </div>
  );
}
