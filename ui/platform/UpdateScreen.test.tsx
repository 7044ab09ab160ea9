import { fireEvent, render, screen } from "@testing-library/react";
import UpdateScreen from "./UpdateScreen";

const record = { version: "1.2.0", downloadUrl: "u", sha256: "s", signature: "g", releaseNotes: ["Jedna zmiana"] };

function renderScreen(props: Partial<Parameters<typeof UpdateScreen>[0]> = {}) {
  const handlers = { onSkip: vi.fn(), onInstall: vi.fn() };
  render(<UpdateScreen record={record} status={null} error={null} {...handlers} {...props} />);
  return handlers;
}

describe("UpdateScreen", () => {
  it("while an installation runs shows the pulsing bar and status, and no buttons", () => {
    renderScreen({ status: "Pobieranie i weryfikacja podpisu cyfrowego..." });
    expect(screen.getByTestId("update-progress").textContent).toBe("Pobieranie i weryfikacja podpisu cyfrowego...");
    expect(screen.queryByRole("button")).toBeNull();
  });

  it("after a failure shows the error and both buttons for an optional release", () => {
    const { onSkip, onInstall } = renderScreen({ error: "Instalacja nie powiodła się" });
    expect(screen.getByRole("alert").textContent).toBe("Błąd: Instalacja nie powiodła się");
    fireEvent.click(screen.getByRole("button", { name: "Pomiń" }));
    fireEvent.click(screen.getByRole("button", { name: "Pobierz i zainstaluj" }));
    expect(onSkip).toHaveBeenCalledTimes(1);
    expect(onInstall).toHaveBeenCalledTimes(1);
    expect(screen.queryByText(/krytyczna/)).toBeNull();
  });

  it.each([
    ["missing", undefined],
    ["empty", []],
  ])("with %s release notes shows the fallback note", (_name, releaseNotes) => {
    renderScreen({ record: { ...record, releaseNotes } });
    expect(screen.getByText("Dziennik zmian:")).toBeTruthy();
    expect(screen.getByText("Poprawki stabilności i optymalizacje wydajności.")).toBeTruthy();
  });
});
