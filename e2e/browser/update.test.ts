// The update gate in a plain browser: a newer stable release is offered, the automatic
// attempt fails because no desktop host is present, and "Pomiń" leads on to sign-in.
// Its own service, because a published release changes what every later page load sees.
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";
import { ARTIFACTS_DIR, buildUi, launchBrowser, type BrowserSession } from "../lib/browser.ts";
import { startDevService } from "../lib/devservice.ts";
import { postJson } from "./serviceAccounts.ts";
import { press, waitForSignInScreen } from "./signInPage.ts";

let service: { url: string; stop(): Promise<void> };
let browser: BrowserSession;

before(async () => {
  const staticDir = await buildUi({ outDir: "e2e/artifacts/ui-e2e-update" });
  service = await startDevService({ staticDir });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await service?.stop();
});

async function publish(release: Record<string, unknown>) {
  const reply = await postJson(`${service.url}/api/_test/releases`, release);
  assert.equal(reply.status, 201, JSON.stringify(reply.body));
}

test("a beta release is never offered", async () => {
  await publish({ version: "7.0.0", channel: "beta" });
  await browser.page.goto(service.url);
  await waitForSignInScreen(browser.page);
});

test("a newer stable release shows the update screen, fails without the desktop host, and Pomiń continues", async () => {
  await publish({ version: "2.5.0", channel: "stable", releaseNotes: ["Nowy czat głosowy"], mandatory: false });
  const { page } = browser;
  await page.goto(service.url);

  await page.getByRole("heading", { name: "Dostępna aktualizacja" }).waitFor();
  await page.getByText("Vantro Desktop v2.5.0").waitFor();
  await page.getByText("Nowy czat głosowy").waitFor();
  const error = page.getByRole("alert");
  await error.waitFor();
  assert.equal((await error.textContent())?.trim(), "Błąd: Środowisko desktopowe Vantro Host jest niedostępne.");
  await page.screenshot({ path: path.join(ARTIFACTS_DIR, "update-screen.png") });

  await press(page, "Pomiń");
  await waitForSignInScreen(page);
});
