import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./styles.css";
import { loadRuntimeSettings } from "./core/config";

async function start(): Promise<void> {
  // Addresses are derived once from the settings, so the overrides must be in place first.
  await loadRuntimeSettings();
  const { AppRoot } = await import("./core/AppRoot");
  createRoot(document.getElementById("root")!).render(
    <StrictMode>
      <AppRoot />
    </StrictMode>,
  );
}

void start();
