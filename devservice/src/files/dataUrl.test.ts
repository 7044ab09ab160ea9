import { describe, expect, it } from "vitest";
import { isInlineType, parseDataUrl, sanitizeFilename } from "./dataUrl.js";

describe("parseDataUrl", () => {
  it.each([
    ["data:image/png;base64,aGVsbG8=", "image/png", "hello"],
    ["data:IMAGE/WEBP;base64,aGk=", "image/webp", "hi"],
    ["data:;base64,aGk=", "application/octet-stream", "hi"],
    ["data:text/plain;charset=utf-8;base64,aGk=", "text/plain", "hi"],
    ["data:text/html<x>;base64,aGk=", "application/octet-stream", "hi"],
  ])("%s", (text, mimeType, content) => {
    const file = parseDataUrl(text);
    expect(file.mimeType).toBe(mimeType);
    expect(file.data.toString()).toBe(content);
  });

  it.each([[undefined], [42], ["aGk="], ["data:text/plain,hi"], ["data:text/plain;base64"], ["data:text/plain;base64,a$b="], ["data:text/plain;base64,abc"]])(
    "refuses %j with a 400",
    (text) => {
      expect(() => parseDataUrl(text)).toThrow(expect.objectContaining({ status: 400 }));
    },
  );
});

describe("sanitizeFilename", () => {
  it.each([
    ["zdjęcie.png", "zdjęcie.png"],
    ["../../etc/passwd", "passwd"],
    ["C:\\Users\\x\\plik.txt", "plik.txt"],
    [".hidden", "hidden"],
    ["a b<c>.txt", "a_b_c_.txt"],
    ["", "plik"],
    ["..", "plik"],
    [undefined, "plik"],
    ["x".repeat(300), "x".repeat(100)],
  ])("%j → %j", (input, expected) => {
    expect(sanitizeFilename(input)).toBe(expected);
  });
});

describe("isInlineType", () => {
  it.each([["image/png", true], ["image/svg+xml", false], ["text/html", false], ["application/octet-stream", false]])(
    "%s → %s",
    (type, expected) => expect(isInlineType(type)).toBe(expected),
  );
});
