import type { ReactNode } from "react";
import { Button } from "../components/Button";
import { Spinner } from "../components/Spinner";

/** The form's main button; while a request runs it is disabled and shows its busy text. */
export function SubmitButton({ busy, busyText, children }: { busy: boolean; busyText: string; children: ReactNode }) {
  return (
    <Button type="submit" size="lg" disabled={busy} className="w-full">
      {busy ? (
        <>
          <Spinner size="sm" className="border-black/20 border-t-[#050508]" />
          {busyText}
        </>
      ) : (
        children
      )}
    </Button>
  );
}
