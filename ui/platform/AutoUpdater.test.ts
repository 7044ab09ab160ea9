import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";
import { installFakeFetch, installFakeHost, removeFakeHost, type FakeReply } from "../core/testing/fakes";
import { checkForUpdates, downloadAndInstall, type UpdateRecord } from "./AutoUpdater";

const LATEST = "http://127.0.0.1:8787/api/updates/latest?channel=";
// The fake service names routes below the API root.
const ROUTE = "GET /updates/latest?channel=";
const record: UpdateRecord = { version: "1.1.0", downloadUrl: "https://dl/x.exe", sha256: "a".repeat(64), signature: "c2ln", releaseNotes: ["a"], mandatory: false };

let error: MockInstance<typeof console.error>;
beforeEach(() => {
  removeFakeHost();
  error = vi.spyOn(console, "error").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});
afterEach(() => {
  removeFakeHost();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("checkForUpdates", () => {
  it.each<[string, FakeReply, UpdateRecord | null, boolean]>([
    ["a newer release is offered", { body: record }, record, false],
    ["the same version is not", { body: { ...record, version: "1.0.0" } }, null, false],
    ["404 means no release, quietly", { status: 404, body: { error: "none" } }, null, false],
    ["a server failure is logged", { status: 503, statusText: "Service Unavailable" }, null, true],
    ["a reply that is not JSON is logged", { body: "<html>" }, null, true],
    ["a reply without a version is logged", { body: { downloadUrl: "x" } }, null, true],
    ["no connection is logged", { networkError: true }, null, true],
  ])("%s", async (_name, reply, expected, logged) => {
    const service = installFakeFetch({ [`${ROUTE}stable`]: reply });
    await expect(checkForUpdates()).resolves.toEqual(expected);
    expect(service.calls[0].url).toBe(`${LATEST}stable`);
    expect(error.mock.calls.some(([tag]) => tag === "[Updater] Błąd sprawdzania aktualizacji:")).toBe(logged);
  });

  it("names the server's status text", async () => {
    installFakeFetch({ [`${ROUTE}stable`]: { status: 500, statusText: "Internal" } });
    await checkForUpdates();
    expect(error).toHaveBeenCalledWith("[Updater] Błąd sprawdzania aktualizacji:", new Error("Błąd serwera aktualizacji: Internal"));
  });

  it("asks for the channel it is given", async () => {
    const service = installFakeFetch({});
    await checkForUpdates("beta");
    expect(service.calls[0].url).toBe(`${LATEST}beta`);
  });
});

describe("downloadAndInstall", () => {
  it("without a host fails with the desktop-environment message after the first status", async () => {
    const statuses: string[] = [];
    await expect(downloadAndInstall(record, (status) => statuses.push(status))).rejects.toThrow(
      new Error("Środowisko desktopowe Vantro Host jest niedostępne."),
    );
    expect(statuses).toEqual(["Pobieranie i weryfikacja podpisu cyfrowego..."]);
    expect(error).toHaveBeenCalledWith("[Updater] Błąd podczas instalacji aktualizacji:", expect.any(Error));
  });

  it("passes the record and the public key to the host, then installs the verified file", async () => {
    const host = installFakeHost({
      download_and_verify_update: () => "C:\\Temp\\vantro-1.1.0.exe",
      install_update_and_exit: () => {
        throw "Nie można uruchomić instalatora";
      },
    });
    const statuses: string[] = [];
    await expect(downloadAndInstall(record, (status) => statuses.push(status))).rejects.toThrow(new Error("Instalacja nie powiodła się"));
    expect(statuses).toEqual(["Pobieranie i weryfikacja podpisu cyfrowego...", "Weryfikacja zakończona sukcesem. Instalowanie..."]);
    expect(host.invoke.mock.calls).toEqual([
      ["download_and_verify_update", { url: record.downloadUrl, expectedSha: record.sha256, signatureBase64: record.signature, publicKeyBase64: expect.any(String) }],
      ["install_update_and_exit", { newExePath: "C:\\Temp\\vantro-1.1.0.exe" }],
    ]);
  });

  it("a failed verification never reaches the install command", async () => {
    const host = installFakeHost({ download_and_verify_update: () => { throw "Suma kontrolna SHA-256 nie zgadza się"; } });
    await expect(downloadAndInstall(record)).rejects.toThrow("Środowisko desktopowe Vantro Host jest niedostępne.");
    expect(host.commands()).toEqual(["download_and_verify_update"]);
  });
});
