import { useEffect, useState } from "react";
import { Info } from "lucide-react";
import { Modal } from "../components/Modal";
import { Button } from "../components/Button";

/**
 * Replaces the page's alert box with an in-app dialog while mounted. Callers never wait;
 * a second message simply replaces the first.
 */
export function useNoticeMessage(): [string | null, () => void] {
  const [message, setMessage] = useState<string | null>(null);
  useEffect(() => {
    const pageAlert = window.alert;
    window.alert = (text?: unknown) => setMessage(text === undefined ? "" : String(text));
    return () => {
      window.alert = pageAlert;
    };
  }, []);
  return [message, () => setMessage(null)];
}

export function NoticeDialog({ message, onClose }: { message: string | null; onClose: () => void }) {
  return (
    <Modal isOpen={message !== null} onClose={onClose} title="Komunikat systemowy" size="sm">
      <div className="flex flex-col gap-5">
        <div className="flex items-start gap-3">
          <Info size={18} className="mt-0.5 shrink-0 text-[var(--text-link)]" />
          <p className="text-sm leading-relaxed break-words whitespace-pre-wrap text-[#d1d5db]">{message}</p>
        </div>
        <div className="flex justify-end">
          <Button onClick={onClose}>Rozumiem</Button>
        </div>
      </div>
    </Modal>
  );
}
