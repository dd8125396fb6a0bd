// Where the front end's API base lives. The product origin is a build setting; development
// builds may point at the loopback development service instead.

export const API_ENVIRONMENT_KEY = 'api_environment'
export const LOCAL_API_URL = 'http://127.0.0.1:3000/api'
const DEFAULT_PRODUCT_ORIGIN = 'https://www.velquora.com'

export interface ApiBaseInput {
  productOrigin: string | undefined
  mode: string
  stored: string | null
}

export function productOriginOf(configured: string | undefined): string {
  const origin = (configured ?? '').trim().replace(/\/+$/, '')
  return origin || DEFAULT_PRODUCT_ORIGIN
}

/** The base in use: a distribution build ignores whatever is stored. */
export function resolveApiBase({ productOrigin, mode, stored }: ApiBaseInput): string {
  const productBase = `${productOriginOf(productOrigin)}/api`
  if (mode !== 'development') return productBase
  return stored === null || stored === 'local' ? LOCAL_API_URL : productBase
}

// Only the path is cut: a host such as api.example.com also holds the text "/api".
export function serverBaseOf(apiBase: string): string {
  return apiBase.replace(/\/api\/?$/, '')
}

function readStored(): string | null {
  try {
    return globalThis.localStorage?.getItem(API_ENVIRONMENT_KEY) ?? null
  } catch {
    return null
  }
}

const baseListeners = new Set<(base: string) => void>()

export const apiEnvironment = {
  productOrigin: (): string => productOriginOf(import.meta.env.VITE_PRODUCT_ORIGIN),

  getCurrentApiUrl: (): string =>
    resolveApiBase({ productOrigin: import.meta.env.VITE_PRODUCT_ORIGIN, mode: import.meta.env.MODE, stored: readStored() }),

  /** The origin uploaded media are served from: the base without its "/api" path. */
  getServerBaseUrl: (): string => serverBaseOf(apiEnvironment.getCurrentApiUrl()),

  getCurrentEnvironment: (): string => readStored() ?? 'auto',

  setEnvironment(value: string): void {
    try {
      if (value === 'auto') localStorage.removeItem(API_ENVIRONMENT_KEY)
      else localStorage.setItem(API_ENVIRONMENT_KEY, value)
    } catch {
      // storage refused: the base stays as it was
    }
    const base = apiEnvironment.getCurrentApiUrl()
    for (const listener of baseListeners) listener(base)
  },

  getEnvironmentInfo() {
    const actualUrl = apiEnvironment.getCurrentApiUrl()
    const buildTimeUrl = `${apiEnvironment.productOrigin()}/api`
    return {
      current: apiEnvironment.getCurrentEnvironment(),
      actualUrl,
      buildTimeUrl,
      buildEnv: import.meta.env.MODE,
      isLocal: actualUrl === LOCAL_API_URL,
      isProduction: actualUrl === buildTimeUrl,
    }
  },
}

/** Lets the HTTP clients follow `setEnvironment` without this module importing them. */
export function onApiBaseChange(listener: (base: string) => void): () => void {
  baseListeners.add(listener)
  return () => baseListeners.delete(listener)
}
