// What a user does on the sign-in screen inside the desktop host, as real input through the
// DevTools protocol: mouse clicks at an element's centre and key presses into the focused
// field. Elements are found the way a user finds them, by their visible label or text.
import type { HostSession } from "../lib/host";

export const SIGN_IN_HEADING = "Witaj z powrotem!";
export const CHALLENGE_HEADING = "Weryfikacja dwuetapowa";
export const SHELL_SELECTOR = "[data-testid='app-shell-slot']";
export const REMEMBER_ME = "Zapamiętaj moje logowanie";

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Page-side finders, shared by every helper below (defined inline in each evaluation). */
const FINDERS = `
  const visible = (element) => element && element.getClientRects().length > 0;
  const byLabel = (text) => {
    const label = [...document.querySelectorAll("label")].find((candidate) => candidate.textContent.trim() === text);
    if (!label) return null;
    return label.htmlFor ? document.getElementById(label.htmlFor) : label.querySelector("input");
  };
  const byButtonText = (text) =>
    [...document.querySelectorAll("button")].find((button) => visible(button) && button.textContent.trim() === text) ?? null;
  const centre = (element) => {
    if (!visible(element)) return null;
    element.scrollIntoView({ block: "center" });
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  };
`;

async function clickAt(host: HostSession, point: { x: number; y: number }): Promise<void> {
  const { Input } = host.client;
  const press = { x: point.x, y: point.y, button: "left" as const, clickCount: 1 };
  await Input.dispatchMouseEvent({ type: "mouseMoved", x: point.x, y: point.y });
  await Input.dispatchMouseEvent({ type: "mousePressed", ...press });
  await Input.dispatchMouseEvent({ type: "mouseReleased", ...press });
}

async function centreOrFail(host: HostSession, finder: string, what: string) {
  const point = await host.evaluate<{ x: number; y: number } | null>(`(() => { ${FINDERS} return centre(${finder}); })()`);
  if (!point) throw new Error(`${what} is not on the screen`);
  return point;
}

async function pressKey(host: HostSession, key: string, code: string, keyCode: number): Promise<void> {
  const event = { key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
  await host.client.Input.dispatchKeyEvent({ type: "rawKeyDown", ...event });
  await host.client.Input.dispatchKeyEvent({ type: "keyUp", ...event });
}

/** One key press per character, as a keyboard would send them (printable ASCII only). */
async function typeCharacters(host: HostSession, text: string): Promise<void> {
  for (const character of text) {
    if (!/^[\x20-\x7e]$/.test(character)) {
      await host.client.Input.insertText({ text: character });
      continue;
    }
    await host.client.Input.dispatchKeyEvent({ type: "keyDown", key: character, text: character, unmodifiedText: character });
    await host.client.Input.dispatchKeyEvent({ type: "keyUp", key: character });
  }
}

/**
 * Clicks into the field with this label, empties it as a user would (select, Backspace)
 * and types the text. Returns the value the field holds afterwards, which may differ from
 * the typed text where the field filters its input.
 */
export async function typeInto(host: HostSession, label: string, text: string): Promise<string> {
  const field = `byLabel(${JSON.stringify(label)})`;
  await clickAt(host, await centreOrFail(host, field, `the field "${label}"`));
  const focused = await host.evaluate<boolean>(`(() => { ${FINDERS} const input = ${field}; input.select(); return document.activeElement === input; })()`);
  if (!focused) throw new Error(`clicking the field "${label}" did not focus it`);
  await pressKey(host, "Backspace", "Backspace", 8);
  await typeCharacters(host, text);
  return fieldValue(host, label);
}

export async function fieldValue(host: HostSession, label: string): Promise<string> {
  const value = await host.evaluate<string | null>(`(() => { ${FINDERS} return byLabel(${JSON.stringify(label)})?.value ?? null; })()`);
  if (value === null) throw new Error(`no field labelled "${label}"`);
  return value;
}

/** A mouse click on the visible button whose text is exactly `text`. */
export async function clickButton(host: HostSession, text: string): Promise<void> {
  await clickAt(host, await centreOrFail(host, `byButtonText(${JSON.stringify(text)})`, `the button "${text}"`));
}

/** Ticks or unticks the remember-me box by clicking it, only when it is not already so. */
export async function setRememberMe(host: HostSession, ticked: boolean): Promise<void> {
  const box = `byLabel(${JSON.stringify(REMEMBER_ME)})`;
  const isTicked = () => host.evaluate<boolean>(`(() => { ${FINDERS} return ${box}.checked; })()`);
  if ((await isTicked()) === ticked) return;
  await clickAt(host, await centreOrFail(host, box, `the box "${REMEMBER_ME}"`));
  await host.waitFor(`(() => { ${FINDERS} return ${box}.checked === ${ticked}; })()`, 5_000);
}

export function headingIs(text: string): string {
  return `document.querySelector("h1")?.textContent.trim() === ${JSON.stringify(text)}`;
}

/** Waits for the card's heading; the failure names the heading that is there instead. */
export async function waitForHeading(host: HostSession, text: string, timeoutMs = 20_000): Promise<void> {
  try {
    await host.waitFor(headingIs(text), timeoutMs);
  } catch {
    const seen = await host.evaluate<string>(`document.querySelector("h1")?.textContent.trim() ?? document.body.innerText.slice(0, 200)`).catch(() => "?");
    throw new Error(`the heading "${text}" did not appear within ${timeoutMs} ms; the page shows: ${JSON.stringify(seen)}`);
  }
}

/** Waits until the signed-in side replaces the sign-in card. */
export async function waitForSignedIn(host: HostSession, timeoutMs = 20_000): Promise<void> {
  try {
    await host.waitForSelector(SHELL_SELECTOR, timeoutMs);
  } catch {
    const seen = await host.evaluate<string>(`document.body.innerText.slice(0, 300)`).catch(() => "?");
    throw new Error(`the signed-in window did not appear within ${timeoutMs} ms; the page shows: ${JSON.stringify(seen)}`);
  }
}

/** The text of the red error box once it shows. */
export async function waitForAlert(host: HostSession, timeoutMs = 15_000): Promise<string> {
  await host.waitFor(`document.querySelector("[role=alert]")?.textContent.trim()`, timeoutMs).catch(() => {
    throw new Error(`no error box appeared within ${timeoutMs} ms`);
  });
  return host.evaluate<string>(`document.querySelector("[role=alert]").textContent.trim()`);
}

export function localValue(host: HostSession, key: string): Promise<string | null> {
  return host.evaluate<string | null>(`localStorage.getItem(${JSON.stringify(key)})`);
}

export interface SentRequest {
  method: string;
  url: string;
  headers: Record<string, string>;
}

/** Records the HTTP(S) requests the page sends from now on (the page's own vantro:// files left out). */
export async function watchRequests(host: HostSession): Promise<SentRequest[]> {
  const sent: SentRequest[] = [];
  host.client.Network.requestWillBeSent(({ request }: { request: SentRequest }) => {
    if (/^https?:/.test(request.url)) sent.push({ method: request.method, url: request.url, headers: request.headers });
  });
  await host.client.Network.enable({});
  return sent;
}

/** Polls a condition of the test side (not the page) until it holds. */
export async function eventually(condition: () => boolean, what: string, timeoutMs = 10_000): Promise<void> {
  const deadline = Date.now() + timeoutMs;
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await sleep(100);
  }
}
