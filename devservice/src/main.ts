import { startService } from "./app.js";
import { loadConfig } from "./config.js";
import { SEED_USERS } from "./state/seedData.js";

async function main(): Promise<void> {
  const config = loadConfig();
  const service = await startService(config);
  // Test harnesses wait for this exact line.
  console.log(`VANTRO_DEVSERVICE_READY ${service.url}`);
  console.log("[devservice] Demo accounts (development data, reset at every start):");
  for (const user of SEED_USERS.filter((u) => !u.isBot)) {
    const role = user.id === "u-1" ? " (demo account)" : user.isPlatformAdmin ? " (platform admin)" : "";
    console.log(`[devservice]   ${user.email} / ${user.username}  password: ${config.demoPassword}${role}`);
  }
  console.log(`[devservice] Update signing public key: ${service.ctx.signer.publicKeyBase64}`);
  if (config.staticDir) console.log(`[devservice] Serving the browser build from ${config.staticDir} at ${service.url}/`);

  const stop = () => void service.close().then(() => process.exit(0));
  process.once("SIGINT", stop);
  process.once("SIGTERM", stop);
}

main().catch((err: unknown) => {
  console.error(`[devservice] failed to start: ${err instanceof Error ? err.message : String(err)}`);
  process.exit(1);
});
