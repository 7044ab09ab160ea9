// The one road to the service's REST API. The token is read afresh for every request, so a
// token stored by the session applies to the next request that starts.
import { readLocal } from "../storage";
import { apiRoot } from "./addresses";

export const AUTH_TOKEN_KEY = "vantro_auth_token";
export const PERSISTED_STORE_KEY = "vantro-store-v4";

export interface RequestOptions {
  method?: string;
  body?: string;
  headers?: Record<string, string>;
}

/** The bearer token: the session's own key first, then the persisted store; never throws. */
export function readAuthToken(): string | null {
  try {
    const direct = readLocal(AUTH_TOKEN_KEY);
    if (direct) return direct;
    const persisted = readLocal(PERSISTED_STORE_KEY);
    if (!persisted) return null;
    const token = JSON.parse(persisted)?.state?.authToken;
    return typeof token === "string" && token !== "" ? token : null;
  } catch {
    return null;
  }
}

function parseBody(text: string): unknown {
  if (text === "") return {};
  try {
    return JSON.parse(text);
  } catch {
    return {};
  }
}

function failureText(reply: unknown, status: number): string {
  const error = (reply as { error?: unknown } | null)?.error;
  return typeof error === "string" && error !== "" ? error : `HTTP ${status}`;
}

/** Sends one request below the API root and yields the parsed reply (an empty body is {}). */
export async function apiRequest<T = any>(path: string, options: RequestOptions = {}): Promise<T> {
  const token = readAuthToken();
  const headers: Record<string, string> = { "Content-Type": "application/json" };
  if (token) headers.Authorization = `Bearer ${token}`;
  Object.assign(headers, options.headers);

  const response = await fetch(`${apiRoot()}${path}`, {
    method: options.method ?? "GET",
    body: options.body,
    headers,
  });
  const reply = parseBody(await response.text());
  if (!response.ok) throw new Error(failureText(reply, response.status));
  return reply as T;
}
