import { Spinner } from "../components/Spinner";

/** Centred spinner shown while start-up runs, with an optional line of text. */
export function LoadingScreen({ text }: { text?: string }) {
  return (
    <div className="flex h-full w-full flex-col items-center justify-center gap-4 bg-[var(--bg-app)]">
      <Spinner size="lg" />
      {text && <p className="text-sm font-medium text-[#9CA3AF]">{text}</p>}
    </div>
  );
}
