import type { SignInMode, TwoFactorStep } from "./signInState";

export interface SignInHeading {
  title: string;
  subtitle: string;
}

/** The card's heading: a two-factor step outranks the mode. */
export function signInHeading(twoFactorStep: TwoFactorStep, mode: SignInMode): SignInHeading {
  if (twoFactorStep === "setup") {
    return { title: "Weryfikacja Authenticatora", subtitle: "Skonfiguruj dwuetapowe logowanie" };
  }
  if (twoFactorStep === "challenge") {
    return { title: "Weryfikacja dwuetapowa", subtitle: "Wpisz kod zabezpieczający ze swojego telefonu" };
  }
  switch (mode) {
    case "forgot":
      return { title: "Zapomniałeś hasła?", subtitle: "Wyślemy kod weryfikacyjny na Twój adres e-mail" };
    case "reset":
      return { title: "Ustaw nowe hasło", subtitle: "Wpisz kod z e-maila oraz nowe bezpieczne hasło" };
    case "register":
      return { title: "Utwórz konto", subtitle: "Dołącz do społeczności Vantro" };
    default:
      return { title: "Witaj z powrotem!", subtitle: "Zaloguj się do swojego konta Vantro" };
  }
}
