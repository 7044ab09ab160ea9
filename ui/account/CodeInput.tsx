import { Input, type InputProps } from "../components/Input";
import { CODE_LENGTH, keepCodeDigits } from "./codeField";

type CodeInputProps = Omit<InputProps, "value" | "onChange"> & {
  value: string;
  onChange: (digits: string) => void;
};

/** A six-digit code field: anything but digits is dropped as it is typed or pasted. */
export function CodeInput({ value, onChange, className = "", ...rest }: CodeInputProps) {
  return (
    <Input
      required
      inputMode="numeric"
      autoComplete="one-time-code"
      maxLength={CODE_LENGTH}
      value={value}
      onChange={(event) => onChange(keepCodeDigits(event.target.value))}
      className={`text-center font-mono text-lg tracking-[0.5em] ${className}`}
      {...rest}
    />
  );
}
