// The main HTTP client: the session's bearer token on every request, `auth:token-expired` on a
// 401 and `tags:history-changed` after a successful write to the records endpoints.
import axios, { type AxiosInstance } from 'axios'
import { AUTH_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import { apiEnvironment, onApiBaseChange } from './apiEnvironment'
import { isCredentialCheck, isRecordsWrite, raiseTagsHistoryChanged, raiseTokenExpired } from './apiEvents'

export const API_TIMEOUT_MS = 10_000

export function createApiClient(): AxiosInstance {
  const client = axios.create({
    baseURL: apiEnvironment.getCurrentApiUrl(),
    timeout: API_TIMEOUT_MS,
    headers: { 'Content-Type': 'application/json' },
  })
  onApiBaseChange((base) => {
    client.defaults.baseURL = base
  })

  // Read afresh each time: a sign-in or switch in any window applies to the next request.
  client.interceptors.request.use((config) => {
    const token = getToken(AUTH_TOKEN)
    if (token) config.headers.set('Authorization', `Bearer ${token}`)
    return config
  })

  client.interceptors.response.use(
    (response) => {
      try {
        if (response.data?.success === true && isRecordsWrite(response.config.method, response.config.url)) {
          raiseTagsHistoryChanged()
        }
      } catch {
        // a listener's failure is not the caller's
      }
      return response
    },
    (error: unknown) => {
      const failed = axios.isAxiosError(error) ? error : undefined
      if (failed?.response?.status === 401 && !isCredentialCheck(failed.config?.method, failed.config?.url)) {
        raiseTokenExpired(error)
      }
      return Promise.reject(error)
    },
  )
  return client
}

export const apiClient = createApiClient()
