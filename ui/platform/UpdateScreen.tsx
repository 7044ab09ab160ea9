import { ArrowUp, CircleAlert, TriangleAlert } from "lucide-react";
import { Button } from "../components/Button";
import type { UpdateRecord } from "./AutoUpdater";

export interface UpdateScreenProps {
  record: UpdateRecord;
  /** Progress text of a running installation; null when none runs. */
  status: string | null;
  /** The last installation failure; null when none. */
  error: string | null;
  onSkip: () => void;
  onInstall: () => void;
}

/** Shown instead of everything else while a newer release is pending. */
export default function UpdateScreen({ record, status, error, onSkip, onInstall }: UpdateScreenProps) {
  const notes = Array.isArray(record.releaseNotes) ? record.releaseNotes : [];
  return (
    <div className="flex h-full w-full items-center justify-center overflow-y-auto bg-[var(--bg-app)] p-6">
      <main className="my-auto flex w-full max-w-[460px] flex-col gap-5 rounded-2xl border border-[#2A2C31] bg-[#15171A] p-8 shadow-2xl shadow-black/60">
        <header className="flex flex-col items-center gap-3 text-center">
          <span className="flex h-16 w-16 items-center justify-center rounded-full bg-linear-to-br from-[#ff39b0] to-[#5900ff] text-white shadow-[0_8px_28px_rgba(89,0,255,0.45)]">
            <ArrowUp size={30} strokeWidth={2.5} />
          </span>
          <h1 className="text-2xl font-extrabold tracking-tight text-[var(--text-normal)]">Dostępna aktualizacja</h1>
          <p className="font-mono text-sm text-[#9CA3AF]">Vantro Desktop v{record.version}</p>
        </header>

        <section className="rounded-xl border border-[#2A2C31] bg-[var(--bg-tertiary)] p-4">
          <h2 className="mb-2 text-xs font-bold uppercase tracking-wider text-[#9CA3AF]">Dziennik zmian:</h2>
          {notes.length > 0 ? (
            <ul className="list-disc space-y-1 pl-5 text-sm text-[#d1d5db]">
              {notes.map((note, index) => (
                <li key={index}>{String(note)}</li>
              ))}
            </ul>
          ) : (
            <p className="text-sm text-[#d1d5db]">Poprawki stabilności i optymalizacje wydajności.</p>
          )}
        </section>

        {record.mandatory === true && (
          <p className="flex items-start gap-2 rounded-lg border border-[#f59e0b]/30 bg-[#f59e0b]/10 px-3 py-2.5 text-sm text-[#fcd34d]">
            <TriangleAlert size={16} className="mt-0.5 shrink-0" />
            Ta aktualizacja jest krytyczna i wymagana do poprawnego działania aplikacji.
          </p>
        )}

        {error && (
          <p role="alert" className="flex items-start gap-2 rounded-lg border border-[var(--danger)]/30 bg-[var(--danger)]/10 px-3 py-2.5 text-sm text-[#fca5a5]">
            <CircleAlert size={16} className="mt-0.5 shrink-0" />
            <span>Błąd: {error}</span>
          </p>
        )}

        {status ? <InstallProgress status={status} /> : <Actions mandatory={record.mandatory === true} onSkip={onSkip} onInstall={onInstall} />}
      </main>
    </div>
  );
}

/** The bar shows that something happens, not how far it got. */
function InstallProgress({ status }: { status: string }) {
  return (
    <div className="flex flex-col gap-2" data-testid="update-progress">
      <div className="h-1.5 w-full overflow-hidden rounded-full bg-white/10">
        <div className="h-full w-full animate-pulse rounded-full bg-linear-to-r from-[#ff39b0] to-[#5900ff]" />
      </div>
      <p className="text-center text-sm text-[#9CA3AF]">{status}</p>
    </div>
  );
}

function Actions({ mandatory, onSkip, onInstall }: { mandatory: boolean; onSkip: () => void; onInstall: () => void }) {
  return (
    <div className="flex gap-3">
      {!mandatory && (
        <Button variant="secondary" size="lg" className="flex-1" onClick={onSkip}>
          Pomiń
        </Button>
      )}
      <Button size="lg" className="flex-1" onClick={onInstall}>
        Pobierz i zainstaluj
      </Button>
    </div>
  );
}
