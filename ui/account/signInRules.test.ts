import { keepCodeDigits } from "./codeField";
import { failureText, passwordResetProblem, registrationProblem } from "./signInChecks";
import { signInHeading } from "./signInHeading";

describe("keepCodeDigits", () => {
  it.each([
    ["123456", "123456"],
    ["12ab34", "1234"],
    ["abc", ""],
    ["1234567", "123456"],
    [" 12 34 56 ", "123456"],
    ["١٢٣", ""], // digits of other scripts are not code digits
    ["12-34-56-78", "123456"],
  ])("%j keeps %j", (typed, kept) => {
    expect(keepCodeDigits(typed)).toBe(kept);
  });
});

describe("registrationProblem (checks in their order)", () => {
  const valid = { email: "a@b.pl", username: "nick", password: "secret1", confirmPassword: "secret1" };
  it.each([
    ["empty e-mail", { email: "" }, "Wypełnij wszystkie pola."],
    ["empty user name", { username: "" }, "Wypełnij wszystkie pola."],
    ["empty password beats the mismatch", { password: "", confirmPassword: "x" }, "Wypełnij wszystkie pola."],
    ["passwords differ", { password: "secret1", confirmPassword: "secret2" }, "Hasła nie są zgodne."],
    ["5 characters, different: mismatch comes first", { password: "abcde", confirmPassword: "abcdf" }, "Hasła nie są zgodne."],
    ["5 characters, matching", { password: "abcde", confirmPassword: "abcde" }, "Hasło musi mieć co najmniej 6 znaków."],
    ["6 characters pass", { password: "abcdef", confirmPassword: "abcdef" }, null],
  ])("%s", (_name, changes, expected) => {
    expect(registrationProblem({ ...valid, ...changes })).toBe(expected);
  });
});

describe("passwordResetProblem (checks in their order)", () => {
  const valid = { code: "123456", newPassword: "secret1", confirmNewPassword: "secret1" };
  it.each([
    ["empty code", { code: "" }, "Wypełnij wszystkie pola."],
    ["empty new password", { newPassword: "", confirmNewPassword: "" }, "Wypełnij wszystkie pola."],
    ["passwords differ", { confirmNewPassword: "secret2" }, "Nowe hasła nie są identyczne."],
    ["too short", { newPassword: "abc", confirmNewPassword: "abc" }, "Nowe hasło musi mieć co najmniej 6 znaków."],
    ["valid", {}, null],
  ])("%s", (_name, changes, expected) => {
    expect(passwordResetProblem({ ...valid, ...changes })).toBe(expected);
  });
});

describe("failureText", () => {
  it.each([
    ["service text", new Error("Konto zablokowane"), "Konto zablokowane"],
    ["empty message", new Error(""), "fallback"],
    ["plain text thrown", "HTTP 500", "HTTP 500"],
    ["something else thrown", { code: 1 }, "fallback"],
  ])("%s", (_name, error, expected) => {
    expect(failureText(error, "fallback")).toBe(expected);
  });
});

describe("signInHeading", () => {
  it.each([
    ["setup", "register", "Weryfikacja Authenticatora", "Skonfiguruj dwuetapowe logowanie"],
    ["challenge", "login", "Weryfikacja dwuetapowa", "Wpisz kod zabezpieczający ze swojego telefonu"],
    ["none", "forgot", "Zapomniałeś hasła?", "Wyślemy kod weryfikacyjny na Twój adres e-mail"],
    ["none", "reset", "Ustaw nowe hasło", "Wpisz kod z e-maila oraz nowe bezpieczne hasło"],
    ["none", "login", "Witaj z powrotem!", "Zaloguj się do swojego konta Vantro"],
    ["none", "register", "Utwórz konto", "Dołącz do społeczności Vantro"],
  ] as const)("step %s, mode %s", (step, mode, title, subtitle) => {
    expect(signInHeading(step, mode)).toEqual({ title, subtitle });
  });
});
