export interface Logger {
  info(message: string): void;
  error(message: string): void;
}

export function consoleLogger(): Logger {
  return {
    info: (message) => console.log(`[devservice] ${message}`),
    error: (message) => console.error(`[devservice] ${message}`),
  };
}

/** Keeps lines in memory; tests read them (e.g. the reset code "mail"). */
export function memoryLogger(): Logger & { lines: string[] } {
  const lines: string[] = [];
  return { lines, info: (m) => void lines.push(m), error: (m) => void lines.push(`ERROR ${m}`) };
}
