/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_API_BASE_URL?: string;
  readonly VITE_PUBLIC_WEB_URL?: string;
  readonly VITE_UPDATE_PUBLIC_KEY?: string;
  readonly VITE_DEMO_SIGN_IN?: string;
  readonly VITE_DEMO_SIGN_IN_IDENTIFIER?: string;
  readonly VITE_DEMO_SIGN_IN_PASSWORD?: string;
  readonly VITE_DEMO_SIGN_IN_TOKEN?: string;
}
