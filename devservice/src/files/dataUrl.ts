import { badRequest } from "../http/errors.js";

const MIME_PATTERN = /^[a-z0-9][a-z0-9!#$&^_.+-]*\/[a-z0-9][a-z0-9!#$&^_.+-]*$/i;
const BASE64_PATTERN = /^[A-Za-z0-9+/]*={0,2}$/;

export interface DecodedFile {
  mimeType: string;
  data: Buffer;
}

/** Decodes "data:<type>;base64,<bytes>" as a browser file reader writes it. */
export function parseDataUrl(text: unknown): DecodedFile {
  if (typeof text !== "string" || !text.startsWith("data:")) throw badRequest('Pole "fileData" musi być adresem data: z Base64');
  const comma = text.indexOf(",");
  if (comma < 0) throw badRequest('Pole "fileData" nie zawiera danych');
  const meta = text.slice(5, comma).split(";");
  if (!meta.includes("base64")) throw badRequest('Pole "fileData" musi być zakodowane w Base64');
  const payload = text.slice(comma + 1).replace(/\s+/g, "");
  if (payload.length % 4 !== 0 || !BASE64_PATTERN.test(payload)) throw badRequest("Nieprawidłowe dane Base64 pliku");
  const mimeType = MIME_PATTERN.test(meta[0]) ? meta[0].toLowerCase() : "application/octet-stream";
  return { mimeType, data: Buffer.from(payload, "base64") };
}

export function decodeBase64(text: unknown, field: string): Buffer {
  if (typeof text !== "string" || text.length === 0) throw badRequest(`Pole "${field}" jest wymagane`);
  const payload = text.replace(/\s+/g, "");
  if (payload.length % 4 !== 0 || !BASE64_PATTERN.test(payload)) throw badRequest(`Pole "${field}" nie jest poprawnym Base64`);
  return Buffer.from(payload, "base64");
}

/** Keeps letters (any script), digits, ".", "_" and "-"; no path parts, no leading dots. */
export function sanitizeFilename(name: unknown): string {
  const raw = typeof name === "string" ? name : "";
  const base = raw.split(/[\\/]/).pop() ?? "";
  const cleaned = base
    .normalize("NFC")
    .replace(/[^\p{L}\p{N}._-]+/gu, "_")
    .replace(/^[._]+/, "")
    .slice(0, 100);
  return cleaned || "plik";
}

// Types a browser may render in place. Anything else is served as a download, so an uploaded
// page or script cannot run under this service's origin.
const INLINE_TYPES = new Set([
  "image/png", "image/jpeg", "image/gif", "image/webp", "image/avif", "image/bmp",
  "video/mp4", "video/webm", "video/ogg", "audio/mpeg", "audio/ogg", "audio/wav", "audio/webm",
  "text/plain", "application/pdf",
]);

export function isInlineType(mimeType: string): boolean {
  return INLINE_TYPES.has(mimeType);
}
