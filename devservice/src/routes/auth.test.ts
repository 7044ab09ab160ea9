import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { totpCode } from "../auth/totp.js";
import { DEMO_PASSWORD, startTestService, type TestService } from "../testing/harness.js";

let svc: TestService;
beforeAll(async () => {
  svc = await startTestService();
});
afterAll(() => svc.close());

const nowSeconds = () => svc.ctx.clock.nowSeconds();

async function register(email: string, username: string, password = "sekret123") {
  return svc.call("POST", "/api/auth/register", { body: { email, username, password } });
}

describe("login", () => {
  it.each([
    ["user name", "demo", DEMO_PASSWORD, 200],
    ["e-mail", "demo@vantro.local", DEMO_PASSWORD, 200],
    ["e-mail in other case", "DEMO@Vantro.Local", DEMO_PASSWORD, 200],
    ["wrong password", "demo", "zle-haslo", 401],
    ["unknown user", "nikt", DEMO_PASSWORD, 401],
    ["the bot account", "vantro-helper", DEMO_PASSWORD, 401],
  ])("by %s", async (_label, loginIdentifier, password, status) => {
    const reply = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier, password } });
    expect(reply.status).toBe(status);
    if (status === 200) {
      expect(reply.body).toMatchObject({
        token: expect.any(String),
        refreshToken: expect.any(String),
        user: { id: "u-1", username: "demo", tag: "1001", avatar: null, banner: null, email: "demo@vantro.local", isPlatformAdmin: false },
      });
      expect(reply.body.user).not.toHaveProperty("passwordHash");
    } else {
      expect(reply.body).toEqual({ error: "Nieprawidłowy login lub hasło" });
    }
  });

  it.each([
    [{}, 'Pole "loginIdentifier" jest wymagane'],
    [{ loginIdentifier: "demo" }, 'Pole "password" jest wymagane'],
    [{ loginIdentifier: 5, password: "x" }, 'Pole "loginIdentifier" jest wymagane'],
  ])("refuses incomplete body %j", async (body, error) => {
    expect(await svc.call("POST", "/api/auth/login", { body })).toMatchObject({ status: 400, body: { error } });
  });
});

describe("registration", () => {
  it.each([
    ["bad e-mail", "nie-email", "nowy1", "sekret123", 400, "Nieprawidłowy adres e-mail"],
    ["short password", "a@b.pl", "nowy2", "12345", 400, "Hasło musi mieć co najmniej 6 znaków"],
    ["bad user name", "a@b.pl", "x y", "sekret123", 400, "Nazwa użytkownika musi mieć od 2 do 32 znaków: litery, cyfry, _ . -"],
    ["taken user name (other case)", "a@b.pl", "DEMO", "sekret123", 409, "Ta nazwa użytkownika jest już zajęta"],
    ["taken e-mail", "demo@vantro.local", "nowy3", "sekret123", 409, "Konto z tym adresem e-mail już istnieje"],
  ])("refuses %s", async (_label, email, username, password, status, error) => {
    expect(await register(email, username, password)).toMatchObject({ status, body: { error } });
  });

  it("offers TOTP enrolment with a QR code and the base32 secret", async () => {
    const reply = await register("qr@vantro.test", "qr_user");
    expect(reply.status).toBe(201);
    expect(reply.body.userId).toMatch(/^u-[0-9a-f]{16}$/);
    expect(reply.body.qrCodeUrl).toMatch(/^data:image\/png;base64,/);
    expect(reply.body.totpSecret).toMatch(/^[A-Z2-7]{32}$/);
  });
});

describe("two-factor sign-in", () => {
  it("enrols with a code, then asks for it at every password sign-in", async () => {
    const { body: reg } = await register("totp@vantro.test", "totp_user");
    const wrong = await svc.call("POST", "/api/auth/verify-totp-setup", { body: { userId: reg.userId, code: "000000" === totpCode(reg.totpSecret, nowSeconds()) ? "111111" : "000000" } });
    expect(wrong).toMatchObject({ status: 401, body: { error: "Nieprawidłowy kod weryfikacyjny 2FA" } });

    const ok = await svc.call("POST", "/api/auth/verify-totp-setup", { body: { userId: reg.userId, code: totpCode(reg.totpSecret, nowSeconds()) } });
    expect(ok.status).toBe(200);
    expect(ok.body).toMatchObject({ token: expect.any(String), refreshToken: expect.any(String), user: { id: reg.userId, username: "totp_user", email: "totp@vantro.test", isPlatformAdmin: false } });
    expect(ok.body.user.tag).toMatch(/^\d{4}$/);

    const challenge = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "totp_user", password: "sekret123" } });
    expect(challenge).toMatchObject({ status: 200, body: { totpRequired: true, userId: reg.userId } });
    expect(challenge.body).not.toHaveProperty("token");

    const bad = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "totp_user", password: "sekret123", code: "12345" } });
    expect(bad).toMatchObject({ status: 401, body: { error: "Nieprawidłowy kod weryfikacyjny 2FA" } });

    const good = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "totp@vantro.test", password: "sekret123", code: totpCode(reg.totpSecret, nowSeconds()) } });
    expect(good.status).toBe(200);
    expect(good.body.user.id).toBe(reg.userId);

    // A wrong password never reveals that the account has two-factor sign-in.
    const wrongPassword = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "totp_user", password: "inne-haslo" } });
    expect(wrongPassword.status).toBe(401);
  });

  it("enrolment can be skipped once, and neither step works again afterwards", async () => {
    const { body: reg } = await register("skip@vantro.test", "skip_user");
    const skipped = await svc.call("POST", "/api/auth/skip-totp-setup", { body: { userId: reg.userId } });
    expect(skipped.status).toBe(200);
    expect(skipped.body.user).toMatchObject({ id: reg.userId, username: "skip_user" });
    const again = await svc.call("POST", "/api/auth/skip-totp-setup", { body: { userId: reg.userId } });
    expect(again.status).toBe(400);
    const verifyLater = await svc.call("POST", "/api/auth/verify-totp-setup", { body: { userId: reg.userId, code: totpCode(reg.totpSecret, nowSeconds()) } });
    expect(verifyLater.status).toBe(400);
    const login = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "skip_user", password: "sekret123" } });
    expect(login.body.token).toEqual(expect.any(String));
  });

  it.each([
    ["a seeded account", { userId: "u-1" }, 400],
    ["an unknown id", { userId: "u-nobody" }, 404],
    ["no id", {}, 404],
  ])("refuses to hand out a session for %s", async (_label, body, status) => {
    const reply = await svc.call("POST", "/api/auth/skip-totp-setup", { body });
    expect(reply.status).toBe(status);
    expect(reply.body).not.toHaveProperty("token");
  });

  it("gives up an enrolment after five wrong codes", async () => {
    const { body: reg } = await register("brute@vantro.test", "brute_user");
    const right = totpCode(reg.totpSecret, nowSeconds());
    const wrongCode = right === "999999" ? "999998" : "999999";
    for (let i = 0; i < 5; i++) {
      await svc.call("POST", "/api/auth/verify-totp-setup", { body: { userId: reg.userId, code: wrongCode } });
    }
    const late = await svc.call("POST", "/api/auth/verify-totp-setup", { body: { userId: reg.userId, code: right } });
    expect(late.status).toBe(400);
  });
});

describe("tokens", () => {
  it("rotates refresh tokens and refuses the old one", async () => {
    const first = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "kuba", password: DEMO_PASSWORD } });
    const second = await svc.call("POST", "/api/auth/refresh", { body: { refreshToken: first.body.refreshToken } });
    expect(second.status).toBe(200);
    expect(second.body).toMatchObject({
      token: expect.any(String),
      refreshToken: expect.any(String),
      user: { id: "u-3", username: "kuba", tag: "3141", aboutMe: "", customStatus: "Zaraz wracam", email: "kuba@vantro.local", isPlatformAdmin: false, fivemIdentifiers: null },
    });
    expect(second.body.refreshToken).not.toBe(first.body.refreshToken);
    const replay = await svc.call("POST", "/api/auth/refresh", { body: { refreshToken: first.body.refreshToken } });
    expect(replay).toMatchObject({ status: 401, body: { error: expect.stringContaining("Zaloguj się ponownie") } });
    expect((await svc.call("GET", "/api/auth/me", { token: second.body.token })).body.id).toBe("u-3");
  });

  it.each([[{}], [{ refreshToken: "" }], [{ refreshToken: "zmyslony" }]])("refuses refresh body %j", async (body) => {
    expect((await svc.call("POST", "/api/auth/refresh", { body })).status).toBe(401);
  });

  it("expires access tokens after their lifetime", async () => {
    const token = await svc.login("ewa");
    expect((await svc.call("GET", "/api/auth/me", { token })).status).toBe(200);
    svc.ctx.clock.advance(16 * 60 * 1000);
    try {
      const reply = await svc.call("GET", "/api/auth/me", { token });
      expect(reply).toMatchObject({ status: 401, body: { error: "Token dostępu wygasł. Zaloguj się ponownie." } });
    } finally {
      svc.ctx.clock.reset();
    }
  });

  it.each([
    ["no header", {}],
    ["a malformed token", { Authorization: "Bearer abc.def.ghi" }],
    ["a non-bearer scheme", { Authorization: "Basic ZGVtbzpkZW1v" }],
  ])("GET /auth/me with %s is 401", async (_label, headers) => {
    const reply = await svc.call("GET", "/api/auth/me", { headers });
    expect(reply.status).toBe(401);
    expect(reply.body.error).toEqual(expect.any(String));
  });

  it("logout ends one device session only, and only the owner's", async () => {
    const a = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "kuba", password: DEMO_PASSWORD } });
    const b = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "kuba", password: DEMO_PASSWORD } });
    const stranger = await svc.login("demo");
    expect((await svc.call("POST", "/api/auth/logout", { token: stranger, body: { sessionId: a.body.sessionId } })).status).toBe(404);
    expect((await svc.call("POST", "/api/auth/logout", { token: a.body.token, body: { sessionId: a.body.sessionId } })).status).toBe(200);
    expect((await svc.call("POST", "/api/auth/refresh", { body: { refreshToken: a.body.refreshToken } })).status).toBe(401);
    expect((await svc.call("POST", "/api/auth/refresh", { body: { refreshToken: b.body.refreshToken } })).status).toBe(200);
  });

  it("logout-all ends every refresh session of the user", async () => {
    const a = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "marek", password: DEMO_PASSWORD } });
    const b = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "marek", password: DEMO_PASSWORD } });
    expect((await svc.call("POST", "/api/auth/logout-all", { token: a.body.token })).status).toBe(200);
    for (const refreshToken of [a.body.refreshToken, b.body.refreshToken]) {
      expect((await svc.call("POST", "/api/auth/refresh", { body: { refreshToken } })).status).toBe(401);
    }
  });
});

describe("password reset", () => {
  const forgot = (email: string) => svc.call("POST", "/api/auth/forgot-password", { body: { email } });
  const codeFor = async (email: string) => (await svc.call("GET", `/api/_test/reset-codes/${email}`)).body.code as string;
  const reset = (email: string, code: string, newPassword = "nowe-haslo") =>
    svc.call("POST", "/api/auth/reset-password", { body: { email, code, newPassword } });

  it("answers the same for known and unknown addresses", async () => {
    const known = await forgot("zofia@vantro.local");
    const unknown = await forgot("nikt@vantro.local");
    expect(known.status).toBe(200);
    expect(unknown.status).toBe(200);
    expect(unknown.body).toEqual(known.body);
    expect((await svc.call("GET", "/api/_test/reset-codes/nikt@vantro.local")).status).toBe(404);
  });

  it("delivers a six-digit code to the log and resets the password once", async () => {
    await forgot("ZOFIA@vantro.local");
    const code = await codeFor("zofia@vantro.local");
    expect(code).toMatch(/^\d{6}$/);
    expect(svc.logLines.some((line) => line.includes("zofia@vantro.local") && line.includes(code))).toBe(true);
    const wrong = await reset("zofia@vantro.local", code === "000000" ? "000001" : "000000");
    expect(wrong).toMatchObject({ status: 400, body: { error: "Nieprawidłowy kod resetujący" } });
    expect(await reset("zofia@vantro.local", code, "123")).toMatchObject({ status: 400, body: { error: "Hasło musi mieć co najmniej 6 znaków" } });
    expect((await reset("zofia@vantro.local", code)).status).toBe(200);
    expect(await reset("zofia@vantro.local", code, "jeszcze-inne")).toMatchObject({ status: 400, body: { error: "Nieprawidłowy kod resetujący" } });
    expect((await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "zofia", password: DEMO_PASSWORD } })).status).toBe(401);
    expect((await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "zofia", password: "nowe-haslo" } })).status).toBe(200);
  });

  it("refuses an expired code", async () => {
    await forgot("marek@vantro.local");
    const code = await codeFor("marek@vantro.local");
    svc.ctx.clock.advance(15 * 60 * 1000 + 1000);
    try {
      expect(await reset("marek@vantro.local", code)).toMatchObject({ status: 400, body: { error: "Kod resetujący wygasł. Poproś o nowy kod." } });
    } finally {
      svc.ctx.clock.reset();
    }
  });

  it("ends the account's sessions when the password changes", async () => {
    const session = await svc.call("POST", "/api/auth/login", { body: { loginIdentifier: "ewa", password: DEMO_PASSWORD } });
    await forgot("ewa@vantro.local");
    expect((await reset("ewa@vantro.local", await codeFor("ewa@vantro.local"))).status).toBe(200);
    expect((await svc.call("POST", "/api/auth/refresh", { body: { refreshToken: session.body.refreshToken } })).status).toBe(401);
  });
});

describe("profile", () => {
  it("updates allowed fields and ignores a self-granted admin flag", async () => {
    const token = await svc.login("kuba");
    const reply = await svc.call("PUT", "/api/auth/me", { token, body: { displayName: "Kuba W.", customStatus: "Gram", status: "dnd", isPlatformAdmin: true, passwordHash: "x" } });
    expect(reply.status).toBe(200);
    expect(reply.body.user).toMatchObject({ id: "u-3", displayName: "Kuba W.", customStatus: "Gram", status: "dnd", isPlatformAdmin: false });
    const me = await svc.call("GET", "/api/auth/me", { token });
    expect(me.body).toMatchObject({ displayName: "Kuba W.", isPlatformAdmin: false });
  });

  it("leaves the profile untouched when one field is invalid", async () => {
    const token = await svc.login("ewa", "nowe-haslo").catch(() => svc.login("ewa"));
    const reply = await svc.call("PUT", "/api/auth/me", { token, body: { displayName: "Zmieniona", status: "gone" } });
    expect(reply).toMatchObject({ status: 400, body: { error: "Nieznany status: gone" } });
    expect((await svc.call("GET", "/api/auth/me", { token })).body.displayName).toBe("Ewa Zielińska");
  });

  it("keeps connections with their profile URL", async () => {
    const token = await svc.login("marek", "nowe-haslo").catch(() => svc.login("marek"));
    expect((await svc.call("POST", "/api/auth/connections", { token, body: { platform: "GitHub", username: "marek-l" } })).status).toBe(201);
    const list = await svc.call("GET", "/api/auth/connections", { token });
    expect(list.body).toEqual([{ platform: "github", username: "marek-l", url: "https://github.com/marek-l" }]);
  });
});
