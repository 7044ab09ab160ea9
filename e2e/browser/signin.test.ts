// Sign-in, registration and session restore in Chromium against a fresh reference service
// serving a test build of the UI (built with the test hooks, see ui/core/e2eHooks.ts).
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import path from "node:path";
import { after, afterEach, before, beforeEach, describe, test } from "node:test";
import type { Request } from "playwright-core";
import { ARTIFACTS_DIR, buildUi, launchBrowser, type BrowserSession } from "../lib/browser.ts";
import { startDevService } from "../lib/devservice.ts";
import { totpCode } from "../lib/totp.ts";
import { freshAccount, postJson, registerWithoutTwoFactor } from "./serviceAccounts.ts";
import {
  alertText,
  fill,
  localValue,
  logout,
  press,
  submitPassword,
  waitForShell,
  waitForSignInScreen,
} from "./signInPage.ts";

let service: { url: string; stop(): Promise<void> };
let browser: BrowserSession;

before(async () => {
  const staticDir = await buildUi({ outDir: "e2e/artifacts/ui-e2e", e2eHooks: true });
  service = await startDevService({ staticDir });
  await mkdir(ARTIFACTS_DIR, { recursive: true });
});

after(async () => {
  await service?.stop();
});

beforeEach(async () => {
  browser = await launchBrowser();
});

afterEach(async () => {
  await browser?.close();
});

async function openApp() {
  await browser.page.goto(service.url);
  await waitForSignInScreen(browser.page);
  return browser.page;
}

/** Records the session-refresh requests the page sends from now on. */
function watchRefreshRequests(): Request[] {
  const seen: Request[] = [];
  browser.page.on("request", (request) => {
    if (request.method() === "POST" && new URL(request.url()).pathname === "/api/auth/refresh") seen.push(request);
  });
  return seen;
}

describe("sign-in screen in Chromium", () => {
  test("register with authenticator enrolment, sign out, sign in again through the two-factor challenge", async () => {
    const page = await openApp();
    await page.screenshot({ path: path.join(ARTIFACTS_DIR, "sign-in-screen.png") });
    const account = freshAccount("enrol");

    await page.getByRole("tab", { name: "Rejestracja" }).click();
    await fill(page, "Email", account.email);
    await fill(page, "Nazwa użytkownika", account.username);
    await fill(page, "Hasło", account.password);
    await fill(page, "Potwierdź hasło", account.password);
    await press(page, "Zarejestruj się");

    await page.getByRole("heading", { name: "Weryfikacja Authenticatora" }).waitFor();
    const qrSource = await page.getByAltText("TOTP QR Code").getAttribute("src");
    assert.match(qrSource ?? "", /^data:image\//);
    const secret = (await page.getByTestId("totp-secret").textContent())?.trim() ?? "";
    assert.match(secret, /^[A-Z2-7]+=*$/);
    await page.screenshot({ path: path.join(ARTIFACTS_DIR, "totp-enrolment.png") });
    await fill(page, "Kod z aplikacji Authenticator", totpCode(secret));
    await press(page, "Aktywuj i zaloguj się");
    await waitForShell(page);
    assert.ok(await localValue(page, "vantro_auth_token"));
    assert.equal(JSON.parse((await localValue(page, "vantro-store-v4")) ?? "{}").state?.currentUser?.username, account.username);

    await logout(page);
    await waitForSignInScreen(page);
    assert.equal(await localValue(page, "vantro_auth_token"), null);
    assert.equal(await localValue(page, "vantro_refresh_token"), null);
    // Remember-me was ticked, so the saved login survives the sign-out and pre-fills the form.
    assert.equal(await page.getByLabel("Email lub nazwa użytkownika").inputValue(), account.email);

    await fill(page, "Hasło", account.password);
    await press(page, "Zaloguj się");
    await page.getByRole("heading", { name: "Weryfikacja dwuetapowa" }).waitFor();
    await fill(page, "Kod z aplikacji Authenticator", "000000");
    await press(page, "Zaloguj się");
    const wrongCode = await postJson(`${service.url}/api/auth/login`, { loginIdentifier: account.email, password: account.password, code: "000000" });
    await page.getByRole("alert").waitFor();
    if (wrongCode.status >= 400) assert.equal(await alertText(page), wrongCode.body.error);

    await fill(page, "Kod z aplikacji Authenticator", totpCode(secret));
    await press(page, "Zaloguj się");
    await waitForShell(page);
  });

  test("a wrong password shows the service's error text", async () => {
    const account = freshAccount("wrongpw");
    await registerWithoutTwoFactor(service.url, account);
    const expected = await postJson(`${service.url}/api/auth/login`, { loginIdentifier: account.email, password: "nie-to-haslo" });
    assert.ok(expected.status >= 400 && expected.body.error, "the service refuses a wrong password with an error text");

    const page = await openApp();
    await submitPassword(page, account.email, "nie-to-haslo");
    await page.getByRole("alert").waitFor();
    assert.equal(await alertText(page), expected.body.error);
    assert.equal(await localValue(page, "vantro_auth_token"), null);
  });

  test("password reset with the code from the service's test endpoint", async () => {
    const account = freshAccount("reset");
    await registerWithoutTwoFactor(service.url, account);
    const page = await openApp();

    await fill(page, "Email lub nazwa użytkownika", account.email);
    await press(page, "Zapomniałeś hasła?");
    assert.equal(await page.getByLabel("Twój adres e-mail").inputValue(), account.email);
    await press(page, "Wyślij kod weryfikacyjny");
    await page.getByRole("heading", { name: "Ustaw nowe hasło" }).waitFor();

    const codeReply = await fetch(`${service.url}/api/_test/reset-codes/${encodeURIComponent(account.email)}`);
    assert.equal(codeReply.status, 200);
    const { code } = (await codeReply.json()) as { code: string };
    const newPassword = `${account.password}-nowe`;
    await fill(page, "Kod z wiadomości e-mail", code);
    await fill(page, "Nowe Hasło", newPassword);
    await fill(page, "Potwierdź Nowe Hasło", newPassword);
    await press(page, "Zmień hasło");

    await waitForSignInScreen(page);
    assert.ok((await page.getByRole("status").textContent())?.trim(), "the success text stays above the sign-in form");
    assert.equal(await page.getByLabel("Hasło", { exact: true }).inputValue(), "");

    await submitPassword(page, account.email, account.password);
    await page.getByRole("alert").waitFor();
    await submitPassword(page, account.email, newPassword);
    await waitForShell(page);
  });

  test("with remember-me off a reload restores no session and sends no refresh request", async () => {
    const account = freshAccount("forget");
    await registerWithoutTwoFactor(service.url, account);
    const page = await openApp();
    await submitPassword(page, account.email, account.password, false);
    await waitForShell(page);
    assert.equal(await localValue(page, "vantro_remember_me"), "false");

    const refreshes = watchRefreshRequests();
    await page.reload();
    await waitForSignInScreen(page);
    assert.equal(refreshes.length, 0);
    assert.equal(await page.getByLabel("Email lub nazwa użytkownika").inputValue(), "");
  });

  test("with remember-me on a reload restores the session through the refresh token", async () => {
    const account = freshAccount("keep");
    await registerWithoutTwoFactor(service.url, account);
    const page = await openApp();
    await submitPassword(page, account.email, account.password, true);
    await waitForShell(page);
    const firstRefreshToken = await localValue(page, "vantro_refresh_token");
    assert.ok(firstRefreshToken);

    const refreshes = watchRefreshRequests();
    await page.reload();
    await page.getByTestId("app-shell-slot").waitFor();
    assert.equal(refreshes.length, 1);
    const reply = await refreshes[0].response();
    assert.equal(reply?.status(), 200);
    assert.deepEqual(refreshes[0].postDataJSON(), { refreshToken: firstRefreshToken });
    // Refresh tokens rotate: the stored one is the new one.
    const rotated = await localValue(page, "vantro_refresh_token");
    assert.ok(rotated && rotated !== firstRefreshToken);
  });
});
