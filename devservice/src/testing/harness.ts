// Starts the service in-process on a free loopback port for REST tests.
import { startService, type RunningService } from "../app.js";
import { loadConfig } from "../config.js";
import { memoryLogger } from "../log.js";

export const DEMO_PASSWORD = "test-demo-pass";

export interface Reply<T = any> {
  status: number;
  body: T;
  headers: Headers;
}

export interface CallOptions {
  token?: string;
  body?: unknown;
  headers?: Record<string, string>;
}

export interface TestService extends RunningService {
  logLines: string[];
  call<T = any>(method: string, path: string, options?: CallOptions): Promise<Reply<T>>;
  login(identifier: string, password?: string): Promise<string>;
}

export async function startTestService(env: Record<string, string> = {}): Promise<TestService> {
  const log = memoryLogger();
  const config = loadConfig({ VANTRO_DEVSERVICE_PORT: "0", VANTRO_DEVSERVICE_DEMO_PASSWORD: DEMO_PASSWORD, ...env });
  const service = await startService(config, { log });
  const call = async <T = any>(method: string, path: string, options: CallOptions = {}): Promise<Reply<T>> => {
    const headers: Record<string, string> = { "Content-Type": "application/json", ...options.headers };
    if (options.token) headers.Authorization = `Bearer ${options.token}`;
    const response = await fetch(`${service.url}${path}`, {
      method,
      headers,
      body: options.body === undefined ? undefined : typeof options.body === "string" ? options.body : JSON.stringify(options.body),
    });
    const text = await response.text();
    let body: unknown = text;
    try {
      body = text ? JSON.parse(text) : {};
    } catch {
      /* not JSON: keep the text */
    }
    return { status: response.status, body: body as T, headers: response.headers };
  };
  const login = async (identifier: string, password = DEMO_PASSWORD) => {
    const reply = await call("POST", "/api/auth/login", { body: { loginIdentifier: identifier, password } });
    if (reply.status !== 200 || !reply.body.token) throw new Error(`login ${identifier} failed: ${JSON.stringify(reply.body)}`);
    return reply.body.token as string;
  };
  return { ...service, logLines: log.lines, call, login };
}
