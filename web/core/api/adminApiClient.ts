// Admin clients: the main client's base and time-out with the admin token, and no response
// rules, so every failure reaches the caller as it is.
import axios, { type AxiosInstance } from 'axios'
import { ADMIN_TOKEN } from '@/core/session/sessionKeys'
import { getToken } from '@/core/session/tokenStorage'
import { API_TIMEOUT_MS } from './apiClient'
import { apiEnvironment, onApiBaseChange } from './apiEnvironment'

export function createAdminApiClient(): AxiosInstance {
  const client = axios.create({ baseURL: apiEnvironment.getCurrentApiUrl(), timeout: API_TIMEOUT_MS })
  onApiBaseChange((base) => {
    client.defaults.baseURL = base
  })
  client.interceptors.request.use((config) => {
    const token = getToken(ADMIN_TOKEN)
    if (token) config.headers.set('Authorization', `Bearer ${token}`)
    return config
  })
  return client
}
