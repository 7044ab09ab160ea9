import type { ButtonHTMLAttributes } from "react";

export type ButtonVariant = "primary" | "success" | "danger" | "secondary" | "ghost" | "link";
export type ButtonSize = "sm" | "md" | "lg";

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
}

const VARIANT_CLASSES: Record<ButtonVariant, string> = {
  primary: "bg-[var(--brand-color)] text-[#050508] font-bold hover:bg-[var(--brand-color-hover)]",
  success: "bg-[var(--success)] text-white font-semibold hover:brightness-110",
  danger: "bg-[var(--danger)] text-white font-semibold hover:brightness-110",
  secondary: "bg-[#1c1f27] text-[var(--text-normal)] font-medium border border-[#2A2C31] hover:bg-[#23262f]",
  ghost: "bg-transparent text-[#9CA3AF] font-medium hover:bg-white/5 hover:text-[var(--text-normal)]",
  link: "bg-transparent text-[var(--text-link)] font-medium hover:underline px-0! py-0! h-auto!",
};

const SIZE_CLASSES: Record<ButtonSize, string> = {
  sm: "h-8 px-3 text-xs rounded-md",
  md: "h-10 px-4 text-sm rounded-lg",
  lg: "h-12 px-6 text-base rounded-lg",
};

export function Button({ variant = "primary", size = "md", className = "", type = "button", ...rest }: ButtonProps) {
  return (
    <button
      type={type}
      className={`inline-flex items-center justify-center gap-2 transition-colors duration-150 select-none focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-[var(--text-link)] disabled:cursor-not-allowed disabled:opacity-50 ${SIZE_CLASSES[size]} ${VARIANT_CLASSES[variant]} ${className}`}
      {...rest}
    />
  );
}
