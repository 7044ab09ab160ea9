import { useId, type InputHTMLAttributes, type ReactNode } from "react";

export interface InputProps extends InputHTMLAttributes<HTMLInputElement> {
  label?: string;
  /** Shown at the right end of the label row, e.g. a link that belongs to the field. */
  labelAside?: ReactNode;
  error?: string;
}

export function Input({ label, labelAside, error, id, className = "", ...rest }: InputProps) {
  const generatedId = useId();
  const inputId = id ?? generatedId;
  const errorId = `${inputId}-error`;
  return (
    <div className="flex flex-col gap-1.5">
      {(label || labelAside) && (
        <div className="flex items-center justify-between gap-2">
          {label && (
            <label htmlFor={inputId} className="text-[11px] font-bold uppercase tracking-wider text-[#9CA3AF]">
              {label}
            </label>
          )}
          {labelAside}
        </div>
      )}
      <input
        id={inputId}
        aria-invalid={error ? true : undefined}
        aria-describedby={error ? errorId : undefined}
        className={`h-10 w-full rounded-lg border bg-[var(--bg-input)] px-3 text-sm text-[var(--text-normal)] placeholder:text-[var(--text-muted)] outline-none transition-colors focus:border-[var(--text-link)] disabled:opacity-60 ${
          error ? "border-[var(--danger)]" : "border-[#2A2C31]"
        } ${className}`}
        {...rest}
      />
      {error && (
        <p id={errorId} className="text-xs text-[var(--danger)]">
          {error}
        </p>
      )}
    </div>
  );
}
