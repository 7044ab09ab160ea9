import { ArrowLeft } from "lucide-react";
import { Button } from "../components/Button";
import type { UpdateSignIn } from "./signInState";

/** " Powrót do logowania" of the two reset forms: back to sign-in, messages cleared. */
export function BackToSignInButton({ update, disabled }: { update: UpdateSignIn; disabled?: boolean }) {
  return (
    <Button variant="ghost" size="sm" disabled={disabled} onClick={() => update({ mode: "login", error: "", info: "" })}>
      <ArrowLeft size={14} /> Powrót do logowania
    </Button>
  );
}
