// What a user does on the sign-in screen, spelled out once for the browser tests.
import type { Page } from "playwright-core";

export const SIGN_IN_HEADING = "Witaj z powrotem!";

export async function waitForSignInScreen(page: Page): Promise<void> {
  await page.getByRole("heading", { name: SIGN_IN_HEADING }).waitFor();
}

export async function waitForShell(page: Page): Promise<void> {
  await page.getByTestId("app-shell-slot").waitFor();
}

export async function fill(page: Page, label: string, value: string): Promise<void> {
  await page.getByLabel(label, { exact: true }).fill(value);
}

export async function press(page: Page, name: string): Promise<void> {
  await page.getByRole("button", { name, exact: true }).click();
}

export async function submitPassword(page: Page, identifier: string, password: string, rememberMe = true): Promise<void> {
  await fill(page, "Email lub nazwa użytkownika", identifier);
  await fill(page, "Hasło", password);
  await page.getByRole("checkbox", { name: "Zapamiętaj moje logowanie" }).setChecked(rememberMe);
  await press(page, "Zaloguj się");
}

export async function alertText(page: Page): Promise<string> {
  return (await page.getByRole("alert").textContent())?.trim() ?? "";
}

export async function localValue(page: Page, key: string): Promise<string | null> {
  return page.evaluate((name) => window.localStorage.getItem(name), key);
}

/** The store's own sign-out, reached through the hook of the test build. */
export async function logout(page: Page): Promise<void> {
  await page.evaluate(() => {
    const hooks = (window as { __vantroE2E?: { logout(): void } }).__vantroE2E;
    if (!hooks) throw new Error("the UI was built without the test hooks");
    hooks.logout();
  });
}
