import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { AppRoot } from "./AppRoot";
import { AppErrorBoundary } from "./AppErrorBoundary";
import { useStore } from "./store";

// The shell slot can be told to fail while rendering, to reach the error boundary.
const shellFailure = vi.hoisted(() => ({ error: undefined as unknown }));
vi.mock("./ShellSlot", () => ({
  default: function FailingOrPlainShell() {
    if (shellFailure.error !== undefined) throw shellFailure.error;
    return <section data-testid="app-shell-slot" />;
  },
}));

type LatestRelease = { status: number; body?: unknown };
let latestRelease: LatestRelease;
const fetchMock = vi.fn(async (url: string) => {
  if (String(url).includes("/api/updates/latest")) {
    const { status, body } = latestRelease;
    return new Response(body === undefined ? "" : JSON.stringify(body), { status, statusText: status === 404 ? "Not Found" : "OK" });
  }
  throw new Error(`unexpected request ${url}`);
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => ((resolve = ok), (reject = fail)));
  return { promise, resolve, reject };
}

/** Replaces the store's session check; a resolved true also signs in, as the real one does. */
function stubCheckSession(result: Promise<boolean>) {
  const checkSession = vi.fn(async () => {
    const restored = await result;
    useStore.setState({ isAuthenticated: restored });
    return restored;
  });
  useStore.setState({ checkSession });
  return checkSession;
}

const newerRelease = { version: "9.9.9", downloadUrl: "http://127.0.0.1/v.exe", sha256: "a".repeat(64), signature: "c2ln", releaseNotes: ["Nowy czat", "Szybszy start"] };

beforeEach(() => {
  localStorage.clear();
  useStore.setState({ isAuthenticated: false, authToken: null, currentUser: {} });
  latestRelease = { status: 404 };
  shellFailure.error = undefined;
  vi.stubGlobal("fetch", fetchMock);
  vi.spyOn(console, "error").mockImplementation(() => {});
  window.history.replaceState({}, "", "/");
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("start-up", () => {
  it("shows the loading text until the session check resolves, then the shell without the sign-in screen", async () => {
    const session = deferred<boolean>();
    const checkSession = stubCheckSession(session.promise);
    render(<AppRoot />);

    expect(await screen.findByText("Weryfikowanie sesji...")).toBeTruthy();
    await waitFor(() => expect(checkSession).toHaveBeenCalledTimes(1));
    expect(screen.queryByTestId("app-shell-slot")).toBeNull();

    await act(async () => session.resolve(true));
    expect(await screen.findByTestId("app-shell-slot")).toBeTruthy();
    expect(screen.queryByText("Weryfikowanie sesji...")).toBeNull();
    expect(screen.queryByText("Witaj z powrotem!")).toBeNull();
  });

  it('puts the class "dark" on the root element in place of "light"', async () => {
    document.documentElement.classList.add("light");
    stubCheckSession(Promise.resolve(false));
    render(<AppRoot />);
    await screen.findByText("Witaj z powrotem!");
    expect(document.documentElement.classList.contains("dark")).toBe(true);
    expect(document.documentElement.classList.contains("light")).toBe(false);
  });

  it.each([
    ["resolves false", () => Promise.resolve(false)],
    ["throws", () => Promise.reject(new Error("storage locked"))],
  ])("a session check that %s shows the sign-in screen", async (_name, outcome) => {
    useStore.setState({ checkSession: vi.fn(outcome) });
    render(<AppRoot />);
    expect(await screen.findByText("Witaj z powrotem!")).toBeTruthy();
  });

  it.each([
    ["a query with client_id", "/?client_id=123&scope=bot", "bot-authorize-slot"],
    ["an /oauth2 path", "/oauth2/authorize?permissions=8", "bot-authorize-slot"],
    ["a plain address", "/", "app-shell-slot"],
  ])("a signed-in start at %s (%s) shows %s", async (_name, address, slot) => {
    window.history.replaceState({}, "", address);
    stubCheckSession(Promise.resolve(true));
    render(<AppRoot />);
    expect(await screen.findByTestId(slot)).toBeTruthy();
  });

  it("follows the store: sign-out returns to the sign-in screen without a reload", async () => {
    stubCheckSession(Promise.resolve(true));
    render(<AppRoot />);
    await screen.findByTestId("app-shell-slot");
    act(() => useStore.setState({ isAuthenticated: false }));
    expect(await screen.findByText("Witaj z powrotem!")).toBeTruthy();
    expect(screen.queryByTestId("app-shell-slot")).toBeNull();
  });
});

describe("update gate", () => {
  it.each([
    ["no release (404)", { status: 404 }],
    ["a release equal to this version", { status: 200, body: { ...newerRelease, version: "1.0.0" } }],
    ["a failing update service", { status: 500, body: { error: "down" } }],
  ])("%s goes straight to the session check", async (_name, release) => {
    latestRelease = release;
    const checkSession = stubCheckSession(Promise.resolve(false));
    render(<AppRoot />);
    await screen.findByText("Witaj z powrotem!");
    expect(checkSession).toHaveBeenCalledTimes(1);
    expect(screen.queryByText("Dostępna aktualizacja")).toBeNull();
  });

  it("in a browser offers the release, fails the automatic attempt with the desktop-environment text, and Pomiń continues to the session check", async () => {
    latestRelease = { status: 200, body: newerRelease };
    const checkSession = stubCheckSession(Promise.resolve(false));
    render(<AppRoot />);

    expect(await screen.findByText("Dostępna aktualizacja")).toBeTruthy();
    expect(screen.getByText("Vantro Desktop v9.9.9")).toBeTruthy();
    expect(screen.getByText("Szybszy start")).toBeTruthy();
    expect(await screen.findByText("Błąd: Środowisko desktopowe Vantro Host jest niedostępne.")).toBeTruthy();
    expect(console.error).toHaveBeenCalledWith("[AutoUpdater Failed]", expect.any(Error));
    expect(checkSession).not.toHaveBeenCalled();

    fireEvent.click(screen.getByRole("button", { name: "Pomiń" }));
    expect(await screen.findByText("Witaj z powrotem!")).toBeTruthy();
    expect(checkSession).toHaveBeenCalledTimes(1);
  });

  it("a mandatory release offers only another attempt, which clears and renews the error", async () => {
    latestRelease = { status: 200, body: { ...newerRelease, mandatory: true, releaseNotes: [] } };
    stubCheckSession(Promise.resolve(false));
    render(<AppRoot />);

    await screen.findByText(/^Błąd: /);
    expect(screen.getByText("Ta aktualizacja jest krytyczna i wymagana do poprawnego działania aplikacji.")).toBeTruthy();
    expect(screen.getByText("Poprawki stabilności i optymalizacje wydajności.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Pomiń" })).toBeNull();

    const attemptsBefore = vi.mocked(console.error).mock.calls.filter(([tag]) => tag === "[AutoUpdater Failed]").length;
    fireEvent.click(screen.getByRole("button", { name: "Pobierz i zainstaluj" }));
    await waitFor(() =>
      expect(vi.mocked(console.error).mock.calls.filter(([tag]) => tag === "[AutoUpdater Failed]").length).toBe(attemptsBefore + 1),
    );
    expect(screen.getAllByText(/^Błąd: /)).toHaveLength(1);
  });
});

describe("notice dialog", () => {
  it("replaces the alert box; a second alert replaces the first and Rozumiem closes it", async () => {
    stubCheckSession(Promise.resolve(false));
    render(<AppRoot />);
    await screen.findByText("Witaj z powrotem!");

    act(() => {
      window.alert("Pierwszy komunikat");
      window.alert("Drugi komunikat");
    });
    expect(screen.getByText("Komunikat systemowy")).toBeTruthy();
    expect(screen.getByText("Drugi komunikat")).toBeTruthy();
    expect(screen.queryByText("Pierwszy komunikat")).toBeNull();

    fireEvent.click(screen.getByRole("button", { name: "Rozumiem" }));
    expect(screen.queryByText("Komunikat systemowy")).toBeNull();
  });
});

describe("error boundary", () => {
  it.each([
    ["with its message", new Error("Nie można odczytać kanału"), "Nie można odczytać kanału"],
    ["without a message", new Error(""), "Nieznany błąd w komponencie"],
    ["for a thrown non-error", { reason: 1 }, "Nieznany błąd w komponencie"],
  ])("a view that fails while rendering is replaced by the error card %s", async (_name, failure, shown) => {
    shellFailure.error = failure;
    stubCheckSession(Promise.resolve(true));
    render(<AppRoot />);

    expect(await screen.findByText("Błąd renderowania interfejsu")).toBeTruthy();
    expect(screen.getByText(shown)).toBeTruthy();
    expect(screen.getByRole("button", { name: "Odśwież aplikację" })).toBeTruthy();
    expect(screen.queryByTestId("app-shell-slot")).toBeNull();
    if (failure instanceof Error) expect(screen.getByTestId("error-stack").textContent).toBe(failure.stack);
    // The window frame stays, so the window can still be closed.
    expect(screen.getByRole("button", { name: "Zamknij" })).toBeTruthy();
  });

  it("Odśwież aplikację reloads the page", () => {
    const reload = vi.fn();
    const Boom = () => {
      throw new Error("boom");
    };
    const realLocation = window.location;
    // jsdom's location cannot be spied on; a stand-in with the one method used will do.
    Object.defineProperty(window, "location", { configurable: true, value: { ...realLocation, reload } });
    try {
      render(
        <AppErrorBoundary>
          <Boom />
        </AppErrorBoundary>,
      );
      fireEvent.click(screen.getByRole("button", { name: "Odśwież aplikację" }));
      expect(reload).toHaveBeenCalledTimes(1);
    } finally {
      Object.defineProperty(window, "location", { configurable: true, value: realLocation });
    }
  });
});

describe("developer tools", () => {
  it("swallows F12 while the root is shown", async () => {
    stubCheckSession(Promise.resolve(false));
    render(<AppRoot />);
    await screen.findByText("Witaj z powrotem!");
    const f12 = new KeyboardEvent("keydown", { key: "F12", bubbles: true, cancelable: true });
    document.body.dispatchEvent(f12);
    expect(f12.defaultPrevented).toBe(true);
  });
});
