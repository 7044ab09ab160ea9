export type SpinnerSize = "sm" | "md" | "lg";

const PIXELS: Record<SpinnerSize, number> = { sm: 16, md: 32, lg: 48 };

/** A rotating circle outline; Tailwind's spin is one linear turn per second. */
export function Spinner({ size = "md", className = "" }: { size?: SpinnerSize; className?: string }) {
  const pixels = PIXELS[size];
  return (
    <span
      aria-hidden="true"
      style={{ width: pixels, height: pixels }}
      className={`inline-block shrink-0 animate-spin rounded-full border-2 border-white/15 border-t-[var(--text-normal)] ${className}`}
    />
  );
}
