import { useEffect, useId, type ReactNode } from "react";
import { X } from "lucide-react";
import "./modal.css";

export type ModalSize = "sm" | "md" | "lg" | "xl" | "full";

export interface ModalProps {
  isOpen: boolean;
  onClose: () => void;
  title?: ReactNode;
  size?: ModalSize;
  children?: ReactNode;
}

const SIZE_CLASSES: Record<ModalSize, string> = {
  sm: "w-full max-w-sm rounded-xl",
  md: "w-full max-w-md rounded-xl",
  lg: "w-full max-w-2xl rounded-xl",
  xl: "w-full max-w-4xl rounded-xl",
  full: "h-full w-full max-h-full! rounded-none",
};

export function Modal({ isOpen, onClose, title, size = "md", children }: ModalProps) {
  const titleId = useId();

  useEffect(() => {
    if (!isOpen) return;
    const closeOnEscape = (event: KeyboardEvent) => {
      if (event.key === "Escape") onClose();
    };
    window.addEventListener("keydown", closeOnEscape);
    return () => window.removeEventListener("keydown", closeOnEscape);
  }, [isOpen, onClose]);

  if (!isOpen) return null;
  // The backdrop keeps the window frame's rounded corners, which must stay see-through.
  return (
    <div
      data-testid="modal-backdrop"
      className={`vantro-modal-backdrop fixed inset-0 z-50 flex items-center justify-center bg-black/60 backdrop-blur-sm ${size === "full" ? "" : "rounded-xl p-4"}`}
      onClick={(event) => {
        // Only a click on the backdrop itself closes; clicks inside the panel bubble up here too.
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby={title ? titleId : undefined}
        className={`vantro-modal-panel flex max-h-[90vh] flex-col overflow-hidden border border-[#2A2C31] bg-[#15171A] shadow-2xl shadow-black/50 ${SIZE_CLASSES[size]}`}
      >
        <div className="flex shrink-0 items-center justify-between gap-4 px-5 pt-4 pb-2">
          <h2 id={titleId} className="text-base font-bold text-[var(--text-normal)]">
            {title}
          </h2>
          <button
            type="button"
            aria-label="Zamknij"
            onClick={onClose}
            className="rounded-md p-1 text-[#9CA3AF] transition-colors hover:bg-white/10 hover:text-white"
          >
            <X size={18} />
          </button>
        </div>
        <div className="min-h-0 flex-1 overflow-y-auto px-5 pb-5">{children}</div>
      </div>
    </div>
  );
}
