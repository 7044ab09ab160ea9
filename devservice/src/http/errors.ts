import type { ErrorRequestHandler, RequestHandler } from "express";
import type { Logger } from "../log.js";

/** Thrown by handlers; becomes `{ error }` with its status. */
export class HttpError extends Error {
  constructor(
    readonly status: number,
    message: string,
  ) {
    super(message);
  }
}

export const badRequest = (message: string) => new HttpError(400, message);
export const unauthorized = (message: string) => new HttpError(401, message);
export const forbidden = (message = "Brak uprawnień do tej operacji") => new HttpError(403, message);
export const notFound = (message: string) => new HttpError(404, message);
export const conflict = (message: string) => new HttpError(409, message);

export const apiNotFound: RequestHandler = (req, res) => {
  res.status(404).json({ error: `Nie znaleziono: ${req.method} ${req.originalUrl.split("?")[0]}` });
};

interface BodyParserError {
  type?: string;
  status?: number;
  limit?: number;
}

export function errorHandler(log: Logger): ErrorRequestHandler {
  return (err, req, res, _next) => {
    if (res.headersSent) return;
    if (err instanceof HttpError) {
      res.status(err.status).json({ error: err.message });
      return;
    }
    const parserError = err as BodyParserError;
    if (parserError.type === "entity.too.large") {
      const limitMb = parserError.limit ? Math.round(parserError.limit / 1024 / 1024) : undefined;
      res.status(413).json({ error: `Żądanie jest za duże${limitMb ? ` (limit ${limitMb} MB)` : ""}` });
      return;
    }
    if (parserError.type === "entity.parse.failed") {
      res.status(400).json({ error: "Nieprawidłowy format JSON w treści żądania" });
      return;
    }
    if (typeof parserError.status === "number" && parserError.status >= 400 && parserError.status < 500) {
      res.status(parserError.status).json({ error: "Nieprawidłowe żądanie" });
      return;
    }
    log.error(`${req.method} ${req.path} failed: ${err instanceof Error ? (err.stack ?? err.message) : String(err)}`);
    res.status(500).json({ error: "Wewnętrzny błąd serwera" });
  };
}
