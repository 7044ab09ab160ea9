import logoUrl from "../assets/logo.svg";

/**
 * Slot of the bot authorization page, shown to a signed-in user who opened an authorization
 * link (an "/oauth2" path or a "client_id" query). The page itself arrives with the bot
 * screens; it is loaded on demand like everything behind sign-in.
 */
export default function BotAuthorizeSlot() {
  return (
    <section data-testid="bot-authorize-slot" aria-label="BotAuthorizePage" className="flex h-full w-full items-center justify-center bg-[var(--bg-app)]">
      <img src={logoUrl} alt="Vantro" className="h-16 w-16 opacity-80" draggable={false} />
    </section>
  );
}
