import type { ReactNode } from "react";

/** A sign-in card form: the web view's own validation runs first, then the form's submit. */
export function FormFrame({ onSubmit, children }: { onSubmit: () => unknown; children: ReactNode }) {
  return (
    <form
      className="flex flex-col gap-4"
      onSubmit={(event) => {
        event.preventDefault();
        void onSubmit();
      }}
    >
      {children}
    </form>
  );
}
