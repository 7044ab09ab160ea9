// Sign-in inside the real desktop host against a fresh reference service: the user types
// into the card and clicks its buttons, an account with two-factor sign-in goes through the
// code form, and a restart with the same profile keeps the session only with remember-me.
// The credential-store commands are not in the host yet, so the refresh token is kept
// nowhere and a restart can only come back through the stored access token.
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { after, before, describe, it } from "node:test";
import { freshAccount, postJson, type Account } from "../browser/serviceAccounts";
import { startDevService, type DevService } from "../lib/devservice";
import { HOST_EXECUTABLE, startHost, temporaryDataHome, type HostSession } from "../lib/host";
import { totpCode } from "../lib/totp";
import { startXvfb, type VirtualDisplay } from "../lib/xvfb";
import {
  CHALLENGE_HEADING,
  SHELL_SELECTOR,
  SIGN_IN_HEADING,
  clickButton,
  eventually,
  fieldValue,
  headingIs,
  localValue,
  setRememberMe,
  typeInto,
  waitForAlert,
  waitForHeading,
  waitForSignedIn,
  watchRequests,
  type SentRequest,
} from "./signInHelpers";

const IDENTIFIER = "Email lub nazwa użytkownika";
const PASSWORD = "Hasło";
const CODE = "Kod z aplikacji Authenticator";
const TEST_TIMEOUT = { timeout: 120_000 };

interface TwoFactorAccount extends Account {
  secret: string;
}

let xvfb: VirtualDisplay;
let service: DevService;
let account: TwoFactorAccount;

/** Registers through the service's API and finishes the authenticator enrolment with a computed code. */
async function registerWithTwoFactor(serviceUrl: string): Promise<TwoFactorAccount> {
  const fresh = freshAccount("host2fa");
  const registered = await postJson(`${serviceUrl}/api/auth/register`, fresh);
  assert.equal(registered.status, 201, `register failed: ${JSON.stringify(registered.body)}`);
  const secret: string = registered.body.totpSecret;
  const verified = await postJson(`${serviceUrl}/api/auth/verify-totp-setup`, { userId: registered.body.userId, code: totpCode(secret) });
  assert.equal(verified.status, 200, `enrolment failed: ${JSON.stringify(verified.body)}`);
  return { ...fresh, secret };
}

/** A six-digit code that the service cannot accept now (none of the steps around the current one). */
function certainlyWrongCode(secret: string): string {
  const now = Date.now() / 1000;
  const valid = new Set([-2, -1, 0, 1, 2].map((step) => totpCode(secret, now + step * 30)));
  return ["000000", "111111", "222222", "333333"].find((code) => !valid.has(code))!;
}

function launchHost(dataHome: string): Promise<HostSession> {
  return startHost({ display: xvfb.display, dataHome, env: { VANTRO_API_BASE_URL: service.url } });
}

/** Password, then the code form, all typed by hand; ends when the signed-in window shows. */
async function signInWithTwoFactor(host: HostSession, rememberMe: boolean): Promise<void> {
  assert.equal(await typeInto(host, IDENTIFIER, account.email), account.email);
  assert.equal(await typeInto(host, PASSWORD, account.password), account.password);
  await setRememberMe(host, rememberMe);
  await clickButton(host, "Zaloguj się");
  await waitForHeading(host, CHALLENGE_HEADING);
  assert.equal(await localValue(host, "vantro_auth_token"), null, "nothing is stored before the code is given");
  const code = totpCode(account.secret);
  assert.equal(await typeInto(host, CODE, code), code);
  await clickButton(host, "Zaloguj się");
  await waitForSignedIn(host);
}

/** Reloads the page with its requests watched; resolves once the new document has loaded. */
async function reloadWatched(host: HostSession): Promise<SentRequest[]> {
  const sent = await watchRequests(host);
  const loaded = host.client.Page.loadEventFired();
  await host.client.Page.reload({ ignoreCache: true });
  await loaded;
  return sent;
}

const authPaths = (sent: SentRequest[]) =>
  sent.filter((request) => new URL(request.url).pathname.startsWith("/api/auth/")).map((request) => `${request.method} ${new URL(request.url).pathname}`);

before(async () => {
  assert.ok(existsSync(HOST_EXECUTABLE), `build the host first (bash scripts/build.sh): ${HOST_EXECUTABLE} is missing`);
  service = await startDevService();
  xvfb = await startXvfb();
  account = await registerWithTwoFactor(service.url);
});

after(async () => {
  await xvfb?.stop();
  await service?.stop();
});

describe("sign-in inside the desktop host, remember-me on", () => {
  let host: HostSession;
  let dataHome: string;
  let loginRequests: SentRequest[];

  before(async () => {
    dataHome = await temporaryDataHome();
    host = await launchHost(dataHome);
    loginRequests = await watchRequests(host);
    await waitForHeading(host, SIGN_IN_HEADING);
  });
  after(async () => host?.stop());

  it("hands the service address from VANTRO_API_BASE_URL to the page", TEST_TIMEOUT, async () => {
    assert.equal(await host.evaluate(`window.__VANTRO_CONFIG__?.apiBaseUrl`), service.url);
  });

  it("shows the service's error text for a wrong password and stores no session", TEST_TIMEOUT, async () => {
    const expected = await postJson(`${service.url}/api/auth/login`, { loginIdentifier: account.email, password: "zle-haslo-123" });
    assert.ok(expected.status >= 400 && expected.body.error, "the service refuses a wrong password with an error text");

    await typeInto(host, IDENTIFIER, account.email);
    await typeInto(host, PASSWORD, "zle-haslo-123");
    await clickButton(host, "Zaloguj się");
    assert.equal(await waitForAlert(host), expected.body.error);
    assert.ok(await host.evaluate<boolean>(headingIs(SIGN_IN_HEADING)), "the sign-in form stays");
    assert.equal(await localValue(host, "vantro_auth_token"), null);
  });

  it("refuses a wrong two-factor code with the service's text and keeps the code form", TEST_TIMEOUT, async () => {
    const wrongCode = certainlyWrongCode(account.secret);
    const expected = await postJson(`${service.url}/api/auth/login`, { loginIdentifier: account.email, password: account.password, code: wrongCode });
    assert.ok(expected.status >= 400 && expected.body.error, "the service refuses a wrong code with an error text");

    await typeInto(host, PASSWORD, account.password);
    await clickButton(host, "Zaloguj się");
    await waitForHeading(host, CHALLENGE_HEADING);
    // The code field keeps digits only and at most six of them, also for typed keys.
    assert.equal(await typeInto(host, CODE, "12ab3456789"), "123456");
    await typeInto(host, CODE, wrongCode);
    await clickButton(host, "Zaloguj się");
    assert.equal(await waitForAlert(host), expected.body.error);
    assert.ok(await host.evaluate<boolean>(headingIs(CHALLENGE_HEADING)), "the code form stays");
    assert.equal(await localValue(host, "vantro_auth_token"), null);

    await clickButton(host, "Powrót do logowania");
    await waitForHeading(host, SIGN_IN_HEADING);
    assert.equal(await fieldValue(host, IDENTIFIER), account.email, "the identifier stays");
  });

  it("signs in through the two-factor code form; the refresh token finds no credential store", TEST_TIMEOUT, async () => {
    const consoleStart = host.console.length;
    const requestStart = loginRequests.length;
    await signInWithTwoFactor(host, true);

    assert.equal(await host.evaluate(`document.querySelector("h1")`), null, "the sign-in card is gone");
    assert.match(await host.evaluate<string>(`document.querySelector(${JSON.stringify(SHELL_SELECTOR)}).innerText`), new RegExp(account.username));
    const token = await localValue(host, "vantro_auth_token");
    assert.ok(token, "the access token is stored");
    assert.equal(await localValue(host, "vantro_remember_me"), "true");
    assert.equal(await localValue(host, "vantro_saved_login"), account.email);
    // With a host present the refresh token never goes to local storage; the host has no
    // credential store yet, so the command fails and the page says so in the console.
    assert.equal(await localValue(host, "vantro_refresh_token"), null);
    const warningFor = (command: string) =>
      host.console.slice(consoleStart).find((entry) => entry.type === "warning" && entry.text.startsWith(`[Vantro Host] Invoke ${command} failed:`));
    await eventually(() => warningFor("save_refresh_token") !== undefined, 'the "[Vantro Host]" warning for save_refresh_token');

    // Both sign-in requests (password, then password with code) went to the service under test.
    const logins = loginRequests.slice(requestStart).filter((request) => request.method === "POST" && request.url === `${service.url}/api/auth/login`);
    assert.equal(logins.length, 2, `login requests seen: ${JSON.stringify(loginRequests.slice(requestStart).map((r) => r.url))}`);
    // The data load that follows the sign-in carries the new token.
    await eventually(
      () => loginRequests.slice(requestStart).some((request) => request.url.startsWith(service.url) && request.headers.Authorization === `Bearer ${token}`),
      "a request carrying the new access token",
    );

    const png = await host.screenshot("host-signed-in.png");
    assert.equal(png.subarray(1, 4).toString(), "PNG");
  });

  it("comes back signed in after a restart with the same profile, through the stored access token", TEST_TIMEOUT, async () => {
    const token = await localValue(host, "vantro_auth_token");
    assert.deepEqual(await host.stop(), { code: 0, signal: null }, "the host quits cleanly, so local storage reaches disk");
    host = await launchHost(dataHome);
    await waitForSignedIn(host);
    assert.equal(await host.evaluate(`document.querySelector("h1")`), null, "no sign-in screen");
    assert.equal(await localValue(host, "vantro_auth_token"), token);

    // What the start-up check asks for: no refresh token exists anywhere, so only the access token is tried.
    const sent = await reloadWatched(host);
    await waitForSignedIn(host);
    await eventually(() => authPaths(sent).includes("GET /api/auth/me"), "the session check's auth.me request");
    // auth.me twice (the check, then the data load it starts), never a refresh.
    assert.deepEqual([...new Set(authPaths(sent))], ["GET /api/auth/me"]);
    for (const me of sent.filter((request) => request.url === `${service.url}/api/auth/me`)) {
      assert.equal(me.headers.Authorization, `Bearer ${token}`);
    }
  });
});

describe("sign-in inside the desktop host, remember-me off", () => {
  let host: HostSession;
  let dataHome: string;

  before(async () => {
    dataHome = await temporaryDataHome();
    host = await launchHost(dataHome);
    await waitForHeading(host, SIGN_IN_HEADING);
  });
  after(async () => host?.stop());

  it("signs in for this run only: the next start shows the sign-in screen", TEST_TIMEOUT, async () => {
    await signInWithTwoFactor(host, false);
    assert.ok(await localValue(host, "vantro_auth_token"), "the access token is stored as usual");
    assert.equal(await localValue(host, "vantro_remember_me"), "false");
    assert.equal(await localValue(host, "vantro_saved_login"), null);

    assert.deepEqual(await host.stop(), { code: 0, signal: null });
    host = await launchHost(dataHome);
    await waitForHeading(host, SIGN_IN_HEADING);
    assert.equal(await host.evaluate(`document.querySelector(${JSON.stringify(SHELL_SELECTOR)})`), null);
    assert.equal(await fieldValue(host, IDENTIFIER), "", "no saved login to pre-fill");
    assert.equal(await host.evaluate(`[...document.querySelectorAll("label")].find((label) => label.textContent.trim() === "Zapamiętaj moje logowanie").querySelector("input").checked`), false);

    // The session check gives up at once: not a single request to the service's auth area.
    const sent = await reloadWatched(host);
    await waitForHeading(host, SIGN_IN_HEADING);
    assert.deepEqual(authPaths(sent), []);
  });
});
