import { CircleAlert, CircleCheck } from "lucide-react";

/** The green info box and the red error box that every form shows when they have text. */
export function FormMessages({ info, error }: { info?: string; error?: string }) {
  return (
    <>
      {info && (
        <div role="status" className="flex items-start gap-2 rounded-lg border border-[var(--success)]/30 bg-[var(--success)]/10 px-3 py-2.5 text-sm text-[#86efac]">
          <CircleCheck size={16} className="mt-0.5 shrink-0" />
          <span>{info}</span>
        </div>
      )}
      {error && (
        <div role="alert" className="flex items-start gap-2 rounded-lg border border-[var(--danger)]/30 bg-[var(--danger)]/10 px-3 py-2.5 text-sm text-[#fca5a5]">
          <CircleAlert size={16} className="mt-0.5 shrink-0" />
          <span>{error}</span>
        </div>
      )}
    </>
  );
}
