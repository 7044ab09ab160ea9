import { Component, type ErrorInfo, type ReactNode } from "react";
import { RefreshCw, TriangleAlert } from "lucide-react";
import { Button } from "../components/Button";

interface State {
  error: unknown;
  failed: boolean;
}

/** Catches rendering failures of every view below and replaces the window with an error card. */
export class AppErrorBoundary extends Component<{ children?: ReactNode }, State> {
  state: State = { error: null, failed: false };

  static getDerivedStateFromError(error: unknown): State {
    return { error, failed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error("[AppErrorBoundary]", error, info.componentStack);
  }

  render() {
    if (!this.state.failed) return this.props.children;
    return <ErrorCard error={this.state.error} />;
  }
}

function ErrorCard({ error }: { error: unknown }) {
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  const stack = error instanceof Error ? (error.stack ?? "") : "";
  return (
    <div role="alert" className="flex h-full w-full items-center justify-center bg-[var(--bg-app)] p-6">
      <div className="flex w-full max-w-2xl flex-col gap-4 rounded-2xl border border-[#2A2C31] bg-[#15171A] p-6 shadow-2xl shadow-black/60">
        <div className="flex items-center gap-3">
          <span className="flex h-10 w-10 items-center justify-center rounded-full bg-[var(--danger)]/15 text-[var(--danger)]">
            <TriangleAlert size={20} />
          </span>
          <h1 className="text-lg font-bold text-[var(--text-normal)]">Błąd renderowania interfejsu</h1>
        </div>
        <p className="text-sm break-words text-[var(--danger)]">{message || "Nieznany błąd w komponencie"}</p>
        <pre
          data-testid="error-stack"
          className="max-h-64 overflow-auto rounded-lg border border-[#2A2C31] bg-[var(--bg-tertiary)] p-3 font-mono text-xs whitespace-pre-wrap text-[#9CA3AF] select-text"
        >
          {stack}
        </pre>
        <div className="flex justify-end">
          <Button onClick={() => window.location.reload()}>
            <RefreshCw size={16} />
            Odśwież aplikację
          </Button>
        </div>
      </div>
    </div>
  );
}
