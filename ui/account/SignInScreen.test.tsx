import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { settings } from "../core/config";
import { SignInScreen } from "./SignInScreen";

const { auth, setAuth } = vi.hoisted(() => ({
  auth: {
    login: vi.fn(),
    register: vi.fn(),
    verifyTotpSetup: vi.fn(),
    skipTotpSetup: vi.fn(),
    forgotPassword: vi.fn(),
    resetPassword: vi.fn(),
  },
  setAuth: vi.fn(),
}));

vi.mock("../core/api", () => ({ api: { auth } }));
vi.mock("../core/store", async () => {
  const { create } = await import("zustand");
  return { useStore: create(() => ({ currentUser: { id: "persisted-user", username: "ostatni" }, setAuth })) };
});

const replyUser = { id: "u1", username: "jan", tag: "0001", avatar: null, banner: "b.png", email: "jan@example.com", isPlatformAdmin: false };
const signInReply = { token: "access-1", refreshToken: "refresh-1", user: replyUser };

const demoDefaults = { ...settings };

function renderScreen() {
  const onSignedIn = vi.fn();
  render(<SignInScreen onSignedIn={onSignedIn} />);
  return onSignedIn;
}

const input = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, value: string) => fireEvent.change(input(label), { target: { value } });
const press = (name: string | RegExp) => fireEvent.click(screen.getByRole("button", { name }));
const heading = () => screen.getByRole("heading", { level: 1 }).textContent;

async function signInWith(identifier: string, password: string) {
  type("Email lub nazwa użytkownika", identifier);
  type("Hasło", password);
  press("Zaloguj się");
  await waitFor(() => expect((screen.getByRole("button", { name: "Zaloguj się" }) as HTMLButtonElement).disabled).toBe(false));
}

beforeEach(() => {
  localStorage.clear();
  Object.values(auth).forEach((fn) => fn.mockReset());
  setAuth.mockReset();
  Object.assign(settings, demoDefaults);
});

describe("start state", () => {
  it("pre-fills the saved login and ticks remember-me by default", () => {
    localStorage.setItem("vantro_saved_login", "jan@example.com");
    renderScreen();
    expect(input("Email lub nazwa użytkownika").value).toBe("jan@example.com");
    expect((screen.getByRole("checkbox", { name: "Zapamiętaj moje logowanie" }) as HTMLInputElement).checked).toBe(true);
    expect(heading()).toBe("Witaj z powrotem!");
  });

  it('starts unticked when remember-me holds "false"', () => {
    localStorage.setItem("vantro_remember_me", "false");
    renderScreen();
    expect((screen.getByRole("checkbox", { name: "Zapamiętaj moje logowanie" }) as HTMLInputElement).checked).toBe(false);
  });

  it("shows the footer line with plain-text document names and both tabs", () => {
    renderScreen();
    expect(screen.getByText(/Logując się akceptujesz/).textContent).toBe("Logując się akceptujesz Regulamin i Politykę Prywatności Vantro.");
    expect(screen.queryByRole("link")).toBeNull();
    expect(screen.getAllByRole("tab").map((tab) => tab.textContent)).toEqual([" Logowanie", " Rejestracja"]);
  });
});

describe("password sign-in", () => {
  it("stores the session, remembers the identifier and leaves the screen", async () => {
    auth.login.mockResolvedValue(signInReply);
    const onSignedIn = renderScreen();
    await signInWith("jan@example.com", "haslo123");

    expect(auth.login).toHaveBeenCalledWith("jan@example.com", "haslo123", "");
    expect(setAuth).toHaveBeenCalledWith(
      { id: "u1", username: "jan", tag: "0001", avatar: null, banner: "b.png", status: "online", email: "jan@example.com", isPlatformAdmin: false, isFriend: false },
      "access-1",
      "refresh-1",
    );
    expect(localStorage.getItem("vantro_remember_me")).toBe("true");
    expect(localStorage.getItem("vantro_saved_login")).toBe("jan@example.com");
    expect(onSignedIn).toHaveBeenCalledTimes(1);
  });

  it("with remember-me unticked records false and drops the saved login", async () => {
    localStorage.setItem("vantro_saved_login", "stary@example.com");
    auth.login.mockResolvedValue(signInReply);
    renderScreen();
    fireEvent.click(screen.getByRole("checkbox", { name: "Zapamiętaj moje logowanie" }));
    await signInWith("jan", "haslo123");
    expect(localStorage.getItem("vantro_remember_me")).toBe("false");
    expect(localStorage.getItem("vantro_saved_login")).toBeNull();
    expect(setAuth).toHaveBeenCalledTimes(1);
  });

  it("shows the busy text while the request runs", async () => {
    let answer!: (reply: unknown) => void;
    auth.login.mockReturnValue(new Promise((resolve) => (answer = resolve)));
    renderScreen();
    type("Email lub nazwa użytkownika", "jan");
    type("Hasło", "haslo123");
    press("Zaloguj się");
    expect((screen.getByRole("button", { name: "Ładowanie..." }) as HTMLButtonElement).disabled).toBe(true);
    await act(async () => answer({ totpRequired: true, userId: "u1" }));
  });

  it("a reply asking for a code switches to the challenge form without storing anything", async () => {
    auth.login.mockResolvedValue({ totpRequired: true, userId: "u1" });
    const onSignedIn = renderScreen();
    await signInWith("jan", "haslo123");

    expect(heading()).toBe("Weryfikacja dwuetapowa");
    expect(screen.getByLabelText("Kod z aplikacji Authenticator")).toBeTruthy();
    expect(screen.queryByRole("tab")).toBeNull();
    expect(setAuth).not.toHaveBeenCalled();
    expect(onSignedIn).not.toHaveBeenCalled();
    expect(localStorage.getItem("vantro_remember_me")).toBeNull();
  });

  it("a wrong code keeps the challenge form with the service's text; the right one signs in", async () => {
    auth.login.mockResolvedValueOnce({ totpRequired: true, userId: "u1" });
    const onSignedIn = renderScreen();
    await signInWith("jan", "haslo123");

    auth.login.mockRejectedValueOnce(new Error("Nieprawidłowy kod weryfikacyjny"));
    type("Kod z aplikacji Authenticator", "111111");
    press("Zaloguj się");
    expect((await screen.findByRole("alert")).textContent).toContain("Nieprawidłowy kod weryfikacyjny");
    expect(heading()).toBe("Weryfikacja dwuetapowa");
    expect(input("Kod z aplikacji Authenticator").value).toBe("111111");

    auth.login.mockResolvedValueOnce(signInReply);
    type("Kod z aplikacji Authenticator", "222222");
    press("Zaloguj się");
    await waitFor(() => expect(onSignedIn).toHaveBeenCalled());
    expect(auth.login).toHaveBeenLastCalledWith("jan", "haslo123", "222222");
  });

  it('"Powrót do logowania" empties the code and keeps identifier and password', async () => {
    auth.login.mockResolvedValue({ totpRequired: true, userId: "u1" });
    renderScreen();
    await signInWith("jan", "haslo123");
    type("Kod z aplikacji Authenticator", "123");
    press("Powrót do logowania");
    expect(heading()).toBe("Witaj z powrotem!");
    expect(input("Email lub nazwa użytkownika").value).toBe("jan");
    expect(input("Hasło").value).toBe("haslo123");
  });

  it.each([
    ["the service's text", new Error("Konto nie istnieje"), "Konto nie istnieje"],
    ["the fallback for an empty text", new Error(""), "Nieprawidłowy email lub hasło."],
  ])("a failed sign-in shows %s", async (_name, failure, shown) => {
    auth.login.mockRejectedValue(failure);
    renderScreen();
    await signInWith("jan", "zle-haslo");
    expect((screen.getByRole("alert")).textContent).toContain(shown);
    expect(setAuth).not.toHaveBeenCalled();
  });
});

describe("demo sign-in", () => {
  const demo = { demoSignInIdentifier: "demo@vantro.test", demoSignInPassword: "pokaz-123", demoSignInToken: "demo-token" };

  it.each([
    ["off, even with the configured values typed", { ...demo, demoSignInEnabled: false }, "demo@vantro.test", "pokaz-123"],
    ["on, but the password differs", { ...demo, demoSignInEnabled: true }, "demo@vantro.test", "pokaz-124"],
    ["on, but the identifier differs in case", { ...demo, demoSignInEnabled: true }, "Demo@vantro.test", "pokaz-123"],
  ])("%s: a failed sign-in shows the failure text", async (_name, config, identifier, password) => {
    Object.assign(settings, config);
    auth.login.mockRejectedValue(new Error(""));
    const onSignedIn = renderScreen();
    await signInWith(identifier, password);
    expect((screen.getByRole("alert")).textContent).toContain("Nieprawidłowy email lub hasło.");
    expect(setAuth).not.toHaveBeenCalled();
    expect(onSignedIn).not.toHaveBeenCalled();
  });

  it("on, with both values matching after a failed request: signs in with the held user and the placeholder token", async () => {
    Object.assign(settings, { ...demo, demoSignInEnabled: true });
    auth.login.mockRejectedValue(new TypeError("Failed to fetch"));
    const onSignedIn = renderScreen();
    await signInWith("demo@vantro.test", "pokaz-123");
    expect(setAuth).toHaveBeenCalledWith({ id: "persisted-user", username: "ostatni" }, "demo-token");
    expect(localStorage.getItem("vantro_saved_login")).toBe("demo@vantro.test");
    expect(onSignedIn).toHaveBeenCalledTimes(1);
  });

  it("is never used when the service accepts the sign-in", async () => {
    Object.assign(settings, { ...demo, demoSignInEnabled: true });
    auth.login.mockResolvedValue(signInReply);
    renderScreen();
    await signInWith("demo@vantro.test", "pokaz-123");
    expect(setAuth).toHaveBeenCalledWith(expect.objectContaining({ id: "u1" }), "access-1", "refresh-1");
  });
});

describe("registration and enrolment", () => {
  function fillRegistration(password: string, confirm: string) {
    fireEvent.click(screen.getByRole("tab", { name: "Rejestracja" }));
    type("Email", "nowy@example.com");
    type("Nazwa użytkownika", "Nowy");
    type("Hasło", password);
    type("Potwierdź hasło", confirm);
  }

  it.each([
    ["5 matching characters", "abcde", "abcde", "Hasło musi mieć co najmniej 6 znaków."],
    ["5 characters that differ", "abcde", "abcdf", "Hasła nie są zgodne."],
  ])("%s: %s", (_name, password, confirm, shown) => {
    renderScreen();
    fillRegistration(password, confirm);
    press("Zarejestruj się");
    expect((screen.getByRole("alert")).textContent).toContain(shown);
    expect(auth.register).not.toHaveBeenCalled();
  });

  it("an empty user name that slips past the form's own validation is still refused", () => {
    renderScreen();
    fillRegistration("secret1", "secret1");
    type("Nazwa użytkownika", "");
    fireEvent.submit(input("Email").closest("form")!);
    expect((screen.getByRole("alert")).textContent).toContain("Wypełnij wszystkie pola.");
    expect(auth.register).not.toHaveBeenCalled();
  });

  it("tabs clear the messages and keep the typed fields", () => {
    renderScreen();
    fillRegistration("abcde", "abcdf");
    press("Zarejestruj się");
    fireEvent.click(screen.getByRole("tab", { name: "Logowanie" }));
    expect(screen.queryByRole("alert")).toBeNull();
    expect(input("Email lub nazwa użytkownika").value).toBe("nowy@example.com");
    expect(input("Hasło").value).toBe("abcde");
  });

  it.each([
    ["service text", new Error("Email jest już zajęty"), "Email jest już zajęty"],
    ["fallback", new Error(""), "Błąd rejestracji. Serwer może być wyłączony."],
  ])("a failed registration shows the %s", async (_name, failure, shown) => {
    auth.register.mockRejectedValue(failure);
    renderScreen();
    fillRegistration("secret1", "secret1");
    press("Zarejestruj się");
    expect((await screen.findByRole("alert")).textContent).toContain(shown);
  });

  async function registerAndEnrol() {
    auth.register.mockResolvedValue({ userId: "u9", qrCodeUrl: "data:image/png;base64,AAAA", totpSecret: "JBSWY3DPEHPK3PXP" });
    const onSignedIn = renderScreen();
    fillRegistration("secret1", "secret1");
    press("Zarejestruj się");
    await screen.findByText("Weryfikacja Authenticatora");
    return onSignedIn;
  }

  it("shows the enrolment code and secret, then verifies the first code and signs in without a banner", async () => {
    const onSignedIn = await registerAndEnrol();
    expect(auth.register).toHaveBeenCalledWith("nowy@example.com", "Nowy", "secret1");
    expect((screen.getByAltText("TOTP QR Code")).getAttribute("src")).toBe("data:image/png;base64,AAAA");
    expect((screen.getByTestId("totp-secret")).textContent).toContain("JBSWY3DPEHPK3PXP");

    auth.verifyTotpSetup.mockResolvedValue(signInReply);
    type("Kod z aplikacji Authenticator", "654321");
    press("Aktywuj i zaloguj się");
    await waitFor(() => expect(onSignedIn).toHaveBeenCalled());
    expect(auth.verifyTotpSetup).toHaveBeenCalledWith("u9", "654321");
    expect(setAuth).toHaveBeenCalledWith(expect.objectContaining({ id: "u1", banner: null }), "access-1", "refresh-1");
    expect(localStorage.getItem("vantro_saved_login")).toBe("nowy@example.com");
  });

  it.each([
    ["a wrong first code", "verify", new Error(""), "Niepoprawny kod z aplikacji Authenticator."],
    ["a failed skip", "skip", new Error(""), "Błąd podczas logowania."],
    ["a failed skip with the service's text", "skip", new Error("Użytkownik nie istnieje"), "Użytkownik nie istnieje"],
  ])("%s keeps the enrolment form with its text", async (_name, action, failure, shown) => {
    await registerAndEnrol();
    if (action === "verify") {
      auth.verifyTotpSetup.mockRejectedValue(failure);
      type("Kod z aplikacji Authenticator", "000000");
      press("Aktywuj i zaloguj się");
    } else {
      auth.skipTotpSetup.mockRejectedValue(failure);
      press("Pomiń konfigurację 2FA na później →");
    }
    expect((await screen.findByRole("alert")).textContent).toContain(shown);
    expect(heading()).toBe("Weryfikacja Authenticatora");
    expect(setAuth).not.toHaveBeenCalled();
  });

  it("skipping enrolment signs in", async () => {
    const onSignedIn = await registerAndEnrol();
    auth.skipTotpSetup.mockResolvedValue(signInReply);
    press("Pomiń konfigurację 2FA na później →");
    await waitFor(() => expect(onSignedIn).toHaveBeenCalled());
    expect(auth.skipTotpSetup).toHaveBeenCalledWith("u9");
  });

  it("a success reply without a user is shown as a failure instead of leaving the form busy", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const onSignedIn = await registerAndEnrol();
    auth.skipTotpSetup.mockResolvedValue({ token: "t" });
    press("Pomiń konfigurację 2FA na później →");
    expect(await screen.findByRole("alert")).toBeTruthy();
    expect((screen.getByRole("button", { name: "Aktywuj i zaloguj się" }) as HTMLButtonElement).disabled).toBe(false);
    expect(onSignedIn).not.toHaveBeenCalled();
    errors.mockRestore();
  });
});

describe("code fields", () => {
  it.each([
    ["letters are dropped", "1a2b3c", "123"],
    ["a seventh digit is refused", "1234567", "123456"],
  ])("%s", async (_name, typed, kept) => {
    auth.login.mockResolvedValue({ totpRequired: true, userId: "u1" });
    renderScreen();
    await signInWith("jan", "haslo123");
    type("Kod z aplikacji Authenticator", typed);
    expect(input("Kod z aplikacji Authenticator").value).toBe(kept);
    expect(input("Kod z aplikacji Authenticator").maxLength).toBe(6);
  });
});

describe("password reset", () => {
  it.each([
    ["an e-mail address", "jan@example.com", "jan@example.com"],
    ["a user name (no @)", "jan", ""],
  ])('"Zapomniałeś hasła?" after typing %s', (_name, identifier, resetEmail) => {
    renderScreen();
    type("Email lub nazwa użytkownika", identifier);
    press("Zapomniałeś hasła?");
    expect(heading()).toBe("Zapomniałeś hasła?");
    expect(input("Twój adres e-mail").value).toBe(resetEmail);
  });

  it("sends the code, changes the password and returns to sign-in with the success text and an empty password", async () => {
    auth.forgotPassword.mockResolvedValue({});
    auth.resetPassword.mockResolvedValue({});
    renderScreen();
    type("Email lub nazwa użytkownika", "jan@example.com");
    type("Hasło", "stare-haslo");
    press("Zapomniałeś hasła?");
    press("Wyślij kod weryfikacyjny");

    expect(await screen.findByText("Kod weryfikacyjny został wysłany na Twój email.")).toBeTruthy();
    expect(heading()).toBe("Ustaw nowe hasło");
    expect(auth.forgotPassword).toHaveBeenCalledWith("jan@example.com");
    expect(screen.getByText("jan@example.com").tagName).toBe("STRONG");

    type("Kod z wiadomości e-mail", "12x3456");
    type("Nowe Hasło", "nowe-haslo");
    type("Potwierdź Nowe Hasło", "nowe-haslo");
    press("Zmień hasło");

    expect(await screen.findByText("Hasło zostało zmienione. Zaloguj się nowym hasłem.")).toBeTruthy();
    expect(auth.resetPassword).toHaveBeenCalledWith("jan@example.com", "123456", "nowe-haslo");
    expect(heading()).toBe("Witaj z powrotem!");
    expect(input("Hasło").value).toBe("");
  });

  it.each([
    ["forgot", "Wyślij kod weryfikacyjny", new Error(""), "Nie udało się wysłać kodu resetowania."],
    ["reset", "Zmień hasło", new Error(""), "Błąd podczas zmiany hasła."],
    ["reset", "Zmień hasło", new Error("Kod wygasł"), "Kod wygasł"],
  ])("a failed %s request shows its text", async (step, button, failure, shown) => {
    auth.forgotPassword.mockResolvedValue({ message: "Wysłano kod" });
    auth.resetPassword.mockRejectedValue(failure);
    if (step === "forgot") auth.forgotPassword.mockReset().mockRejectedValue(failure);
    renderScreen();
    type("Email lub nazwa użytkownika", "jan@example.com");
    press("Zapomniałeś hasła?");
    press("Wyślij kod weryfikacyjny");
    if (step === "reset") {
      expect(await screen.findByText("Wysłano kod")).toBeTruthy();
      type("Kod z wiadomości e-mail", "123456");
      type("Nowe Hasło", "nowe-haslo");
      type("Potwierdź Nowe Hasło", "nowe-haslo");
      press(button);
    }
    expect((await screen.findByRole("alert")).textContent).toContain(shown);
  });

  it.each([
    ["different new passwords", "nowe-haslo", "inne-haslo", "Nowe hasła nie są identyczne."],
    ["a short new password", "abc", "abc", "Nowe hasło musi mieć co najmniej 6 znaków."],
  ])("%s are refused before any request", async (_name, password, confirm, shown) => {
    auth.forgotPassword.mockResolvedValue({});
    renderScreen();
    type("Email lub nazwa użytkownika", "jan@example.com");
    press("Zapomniałeś hasła?");
    press("Wyślij kod weryfikacyjny");
    await screen.findByText("Ustaw nowe hasło");
    type("Kod z wiadomości e-mail", "123456");
    type("Nowe Hasło", password);
    type("Potwierdź Nowe Hasło", confirm);
    press("Zmień hasło");
    expect((screen.getByRole("alert")).textContent).toContain(shown);
    expect(auth.resetPassword).not.toHaveBeenCalled();
  });

  it('" Powrót do logowania" returns to sign-in', () => {
    renderScreen();
    press("Zapomniałeś hasła?");
    press("Powrót do logowania");
    expect(heading()).toBe("Witaj z powrotem!");
  });
});
