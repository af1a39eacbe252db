// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

// The texts of the doors, passages, things and beings of the world, in UTF-8,
// one constant per text. They are grouped by the room where each object starts
// (a hidden object with the room of the thing that hides it), in the order in
// which the objects are placed there. Per object:
//   kDesc<Name>      its description
//   kCross<Name>     what a door or passage says to the player who goes through
//   kQuestion<Name>  what a riddle door asks
//   kRequest<Name>   what a trader says until it is given what it wants
//   kAdvice<Name>    what a trader says once it has it
//   kDeath<Name>     what a creature says when it dies by its weapon
// No text holds a line break except the two halves of the manuscript, the
// "Tablilla de Madera" and the "Cáliz", whose lines are split by carriage returns.
namespace content::world_texts {

namespace room01 {
// Room 1, "Puerta": door to room 2.
extern const std::string_view kDescPuerta;
extern const std::string_view kCrossPuerta;
}  // namespace room01

namespace room02 {
// Room 2, "Puerta": door to room 1.
extern const std::string_view kDescPuerta;
extern const std::string_view kCrossPuerta;

// Room 2, "Puerta de espinos": door to room 6.
extern const std::string_view kDescPuertaDeEspinos;
extern const std::string_view kCrossPuertaDeEspinos;

// Room 2, "Puerta de metal": protected door to room 7, safe only carrying "Pañuelo".
extern const std::string_view kDescPuertaDeMetal;
extern const std::string_view kCrossPuertaDeMetal;

// Room 2, "Puerta Negra": door to room 3.
extern const std::string_view kDescPuertaNegra;
extern const std::string_view kCrossPuertaNegra;

// Room 2, "Puerta Azul": riddle door to room 4.
extern const std::string_view kDescPuertaAzul;
extern const std::string_view kCrossPuertaAzul;
extern const std::string_view kQuestionPuertaAzul;

// Room 2, "Puerta de oro": door to room 8.
extern const std::string_view kDescPuertaDeOro;
extern const std::string_view kCrossPuertaDeOro;

// Room 2, "Grifo": creature killed only by "Daga".
extern const std::string_view kDescGrifo;
extern const std::string_view kDeathGrifo;
}  // namespace room02

namespace room03 {
// Room 3, "Puerta Negra": door to room 2.
extern const std::string_view kDescPuertaNegra;
extern const std::string_view kCrossPuertaNegra;

// Room 3, "Balanza": thing.
extern const std::string_view kDescBalanza;

// Room 3, "Inscripción": thing.
extern const std::string_view kDescInscripcion;
}  // namespace room03

namespace room04 {
// Room 4, "Puerta Azul": door to room 2.
extern const std::string_view kDescPuertaAzul;
extern const std::string_view kCrossPuertaAzul;

// Room 4, "Pañuelo": thing.
extern const std::string_view kDescPanuelo;

// Room 4, "Carta": thing.
extern const std::string_view kDescCarta;

// Room 4, "Agujero": passage to room 5.
extern const std::string_view kDescAgujero;
extern const std::string_view kCrossAgujero;
}  // namespace room04

namespace room05 {
// Room 5, "Agujero": passage to room 4.
extern const std::string_view kDescAgujero;
extern const std::string_view kCrossAgujero;

// Room 5, "Ventana": breakable, broken by "Corta-cristales".
extern const std::string_view kDescVentana;

// Room 5, "Pasadizo": passage to room 13, hidden in "Ventana".
extern const std::string_view kDescPasadizo;
extern const std::string_view kCrossPasadizo;

// Room 5, "Puerta del baúl": door to room 10, opened by a password.
extern const std::string_view kDescPuertaDelBaul;
extern const std::string_view kCrossPuertaDelBaul;
}  // namespace room05

namespace room06 {
// Room 6, "Puerta de espinos": door to room 2.
extern const std::string_view kDescPuertaDeEspinos;
extern const std::string_view kCrossPuertaDeEspinos;

// Room 6, "Daga": thing.
extern const std::string_view kDescDaga;

// Room 6, "Botella de vino": thing.
extern const std::string_view kDescBotellaDeVino;

// Room 6, "Hacha": thing.
extern const std::string_view kDescHacha;
}  // namespace room06

namespace room07 {
// Room 7, "Puerta de metal": protected door to room 2, safe only carrying "Pañuelo".
extern const std::string_view kDescPuertaDeMetal;
extern const std::string_view kCrossPuertaDeMetal;

// Room 7, "Receta": thing.
extern const std::string_view kDescReceta;

// Room 7, "Muslo de carnero": thing.
extern const std::string_view kDescMusloDeCarnero;

// Room 7, "Pescado": thing.
extern const std::string_view kDescPescado;
}  // namespace room07

namespace room08 {
// Room 8, "Puerta de oro": door to room 2.
extern const std::string_view kDescPuertaDeOro;
extern const std::string_view kCrossPuertaDeOro;

// Room 8, "Escalera de caracol": passage to room 11.
extern const std::string_view kDescEscaleraDeCaracol;
extern const std::string_view kCrossEscaleraDeCaracol;

// Room 8, "Reloj de arena": thing.
extern const std::string_view kDescRelojDeArena;

// Room 8, "Silla": thing.
extern const std::string_view kDescSilla;
}  // namespace room08

namespace room09 {
// Room 9, "Escalera de caracol": passage to room 8.
extern const std::string_view kDescEscaleraDeCaracol;
extern const std::string_view kCrossEscaleraDeCaracol;

// Room 9, "Inscripción": thing.
extern const std::string_view kDescInscripcion;

// Room 9, "Monstruo": trader who wants "Muslo de carnero".
extern const std::string_view kDescMonstruo;
extern const std::string_view kRequestMonstruo;
extern const std::string_view kAdviceMonstruo;
}  // namespace room09

namespace room10 {
// Room 10, "Puerta del baúl": door to room 5.
extern const std::string_view kDescPuertaDelBaul;
extern const std::string_view kCrossPuertaDelBaul;

// Room 10, "Inscripción": thing.
extern const std::string_view kDescInscripcion;

// Room 10, "Piedra verde": thing.
extern const std::string_view kDescPiedraVerde;

// Room 10, "Gato": trader who wants "Pescado".
extern const std::string_view kDescGato;
extern const std::string_view kRequestGato;
extern const std::string_view kAdviceGato;
}  // namespace room10

namespace room11 {
// Room 11, "Escalera de caracol": passage to room 9.
extern const std::string_view kDescEscaleraDeCaracol;
extern const std::string_view kCrossEscaleraDeCaracol;

// Room 11, "Caronte": trader who wants "Reloj de arena".
extern const std::string_view kDescCaronte;
extern const std::string_view kRequestCaronte;
extern const std::string_view kAdviceCaronte;

// Room 11, "Bote": thing.
extern const std::string_view kDescBote;

// Room 11, "Río Negro": passage to room 12.
extern const std::string_view kDescRioNegro;
extern const std::string_view kCrossRioNegro;
}  // namespace room11

namespace room12 {
// Room 12, "Río Negro": passage to room 11.
extern const std::string_view kDescRioNegro;
extern const std::string_view kCrossRioNegro;

// Room 12, "Arbol de marfil": breakable, broken by "Hacha".
extern const std::string_view kDescArbolDeMarfil;

// Room 12, "Maza": thing, hidden in "Arbol de marfil".
extern const std::string_view kDescMaza;

// Room 12, "Muralla": breakable, broken by "Maza".
extern const std::string_view kDescMuralla;

// Room 12, "Avenida de hierro": passage to room 13, hidden in "Muralla".
extern const std::string_view kDescAvenidaDeHierro;
extern const std::string_view kCrossAvenidaDeHierro;
}  // namespace room12

namespace room13 {
// Room 13, "Avenida de hierro": passage to room 12.
extern const std::string_view kDescAvenidaDeHierro;
extern const std::string_view kCrossAvenidaDeHierro;

// Room 13, "Puerta de madera": door to room 14.
extern const std::string_view kDescPuertaDeMadera;
extern const std::string_view kCrossPuertaDeMadera;

// Room 13, "Puerta amarilla": door to room 17, opened by a password.
extern const std::string_view kDescPuertaAmarilla;
extern const std::string_view kCrossPuertaAmarilla;

// Room 13, "Puerta de tela": door to room 15.
extern const std::string_view kDescPuertaDeTela;
extern const std::string_view kCrossPuertaDeTela;

// Room 13, "Puerta verde": door to room 16.
extern const std::string_view kDescPuertaVerde;
extern const std::string_view kCrossPuertaVerde;

// Room 13, "Puerta roja": door to room 18.
extern const std::string_view kDescPuertaRoja;
extern const std::string_view kCrossPuertaRoja;

// Room 13, "Piedra": thing.
extern const std::string_view kDescPiedra;

// Room 13, "Jardinero": trader who wants "Hacha".
extern const std::string_view kDescJardinero;
extern const std::string_view kRequestJardinero;
extern const std::string_view kAdviceJardinero;
}  // namespace room13

namespace room14 {
// Room 14, "Puerta de Madera": door to room 13.
extern const std::string_view kDescPuertaDeMadera;
extern const std::string_view kCrossPuertaDeMadera;

// Room 14, "Túnel": protected door to room 49, safe only carrying "Arco".
extern const std::string_view kDescTunel;
extern const std::string_view kCrossTunel;

// Room 14, "Huevo": breakable, broken by "Piedra".
extern const std::string_view kDescHuevo;

// Room 14, "Dinosaurio": trader who wants "Sonajero", hidden in "Huevo".
extern const std::string_view kDescDinosaurio;
extern const std::string_view kRequestDinosaurio;
extern const std::string_view kAdviceDinosaurio;
}  // namespace room14

namespace room15 {
// Room 15, "Puerta de Tela": door to room 13.
extern const std::string_view kDescPuertaDeTela;
extern const std::string_view kCrossPuertaDeTela;

// Room 15, "Muñeco diabólico": thing.
extern const std::string_view kDescMunecoDiabolico;

// Room 15, "Aguja": thing.
extern const std::string_view kDescAguja;
}  // namespace room15

namespace room16 {
// Room 16, "Puerta verde": door to room 13.
extern const std::string_view kDescPuertaVerde;
extern const std::string_view kCrossPuertaVerde;

// Room 16, "Corta-cristales": thing.
extern const std::string_view kDescCortaCristales;

// Room 16, "Sombrero": thing.
extern const std::string_view kDescSombrero;
}  // namespace room16

namespace room17 {
// Room 17, "Puerta amarilla": door to room 13.
extern const std::string_view kDescPuertaAmarilla;
extern const std::string_view kCrossPuertaAmarilla;

// Room 17, "Rosa diamante": thing.
extern const std::string_view kDescRosaDiamante;

// Room 17, "Anillo de oro": thing.
extern const std::string_view kDescAnilloDeOro;

// Room 17, "Arpa": thing.
extern const std::string_view kDescArpa;

// Room 17, "Bolsa": thing.
extern const std::string_view kDescBolsa;
}  // namespace room17

namespace room18 {
// Room 18, "Puerta roja": door to room 13.
extern const std::string_view kDescPuertaRoja;
extern const std::string_view kCrossPuertaRoja;

// Room 18, "Puerta blanca": door to room 20.
extern const std::string_view kDescPuertaBlanca;
extern const std::string_view kCrossPuertaBlanca;

// Room 18, "Escalera": passage to room 19.
extern const std::string_view kDescEscalera;
extern const std::string_view kCrossEscalera;

// Room 18, "Dragon": trader who wants "Daga".
extern const std::string_view kDescDragon;
extern const std::string_view kRequestDragon;
extern const std::string_view kAdviceDragon;
}  // namespace room18

namespace room19 {
// Room 19, "Escalera": passage to room 18.
extern const std::string_view kDescEscalera;
extern const std::string_view kCrossEscalera;

// Room 19, "Inscripción": thing.
extern const std::string_view kDescInscripcion;

// Room 19, "Inmortal": creature killed only by "Arco".
extern const std::string_view kDescInmortal;
extern const std::string_view kDeathInmortal;
}  // namespace room19

namespace room20 {
// Room 20, "Puerta blanca": door to room 18.
extern const std::string_view kDescPuertaBlanca;
extern const std::string_view kCrossPuertaBlanca;

// Room 20, "Puerta de piedra": door to room 21.
extern const std::string_view kDescPuertaDePiedra;
extern const std::string_view kCrossPuertaDePiedra;

// Room 20, "Saltador": thing.
extern const std::string_view kDescSaltador;

// Room 20, "Sonajero": thing.
extern const std::string_view kDescSonajero;

// Room 20, "Talismán de Nieve": thing.
extern const std::string_view kDescTalismanDeNieve;
}  // namespace room20

namespace room21 {
// Room 21, "Puerta de piedra": door to room 20.
extern const std::string_view kDescPuertaDePiedra;
extern const std::string_view kCrossPuertaDePiedra;

// Room 21, "Puerta de hierro": door to room 22.
extern const std::string_view kDescPuertaDeHierro;
extern const std::string_view kCrossPuertaDeHierro;

// Room 21, "Escalera": passage to room 27.
extern const std::string_view kDescEscalera;
extern const std::string_view kCrossEscalera;

// Room 21, "Desierto": passage to room 34.
extern const std::string_view kDescDesierto;
extern const std::string_view kCrossDesierto;
}  // namespace room21

namespace room22 {
// Room 22, "Puerta de hierro": door to room 21.
extern const std::string_view kDescPuertaDeHierro;
extern const std::string_view kCrossPuertaDeHierro;

// Room 22, "Puerta gris": door to room 24.
extern const std::string_view kDescPuertaGris;
extern const std::string_view kCrossPuertaGris;

// Room 22, "Anillo de bronce": thing.
extern const std::string_view kDescAnilloDeBronce;
}  // namespace room22

namespace room23 {
// Room 23, "Puerta azul": door to room 24.
extern const std::string_view kDescPuertaAzul;
extern const std::string_view kCrossPuertaAzul;

// Room 23, "Lienzo": thing.
extern const std::string_view kDescLienzo;

// Room 23, "Grabado": thing.
extern const std::string_view kDescGrabado;
}  // namespace room23

namespace room24 {
// Room 24, "Puerta gris": door to room 22.
extern const std::string_view kDescPuertaGris;
extern const std::string_view kCrossPuertaGris;

// Room 24, "Puerta azul": door to room 23.
extern const std::string_view kDescPuertaAzul;
extern const std::string_view kCrossPuertaAzul;

// Room 24, "Puerta verde": door to room 25.
extern const std::string_view kDescPuertaVerde;
extern const std::string_view kCrossPuertaVerde;

// Room 24, "Puerta negra": door to room 26.
extern const std::string_view kDescPuertaNegra;
extern const std::string_view kCrossPuertaNegra;
}  // namespace room24

namespace room25 {
// Room 25, "Puerta verde": door to room 24.
extern const std::string_view kDescPuertaVerde;
extern const std::string_view kCrossPuertaVerde;

// Room 25, "Escalera": protected door to room 28, safe only carrying "Escudo de Aquiles".
extern const std::string_view kDescEscalera;
extern const std::string_view kCrossEscalera;

// Room 25, "Cuerda": thing.
extern const std::string_view kDescCuerda;

// Room 25, "Juglar": trader who wants "Arpa".
extern const std::string_view kDescJuglar;
extern const std::string_view kRequestJuglar;
extern const std::string_view kAdviceJuglar;
}  // namespace room25

namespace room26 {
// Room 26, "Puerta negra": door to room 24.
extern const std::string_view kDescPuertaNegra;
extern const std::string_view kCrossPuertaNegra;

// Room 26, "Inscripción": thing.
extern const std::string_view kDescInscripcion;

// Room 26, "Ogro": creature killed only by "Cubo de agua".
extern const std::string_view kDescOgro;
extern const std::string_view kDeathOgro;
}  // namespace room26

namespace room27 {
// Room 27, "Escalera": passage to room 21.
extern const std::string_view kDescEscalera;
extern const std::string_view kCrossEscalera;

// Room 27, "Túnel": protected door to room 28, safe only carrying "Escudo de Aquiles".
extern const std::string_view kDescTunel;
extern const std::string_view kCrossTunel;

// Room 27, "Antorcha": thing.
extern const std::string_view kDescAntorcha;
}  // namespace room27

namespace room28 {
// Room 28, "Túnel": protected door to room 27, safe only carrying "Escudo de Aquiles".
extern const std::string_view kDescTunel;
extern const std::string_view kCrossTunel;

// Room 28, "Escalera": protected door to room 25, safe only carrying "Escudo de Aquiles".
extern const std::string_view kDescEscalera;
extern const std::string_view kCrossEscalera;

// Room 28, "Pasadizo": passage to room 29.
extern const std::string_view kDescPasadizo;
extern const std::string_view kCrossPasadizo;

// Room 28, "Esqueleto de Murciélago": thing.
extern const std::string_view kDescEsqueletoDeMurcielago;
}  // namespace room28

namespace room29 {
// Room 29, "Pasadizo": passage to room 28.
extern const std::string_view kDescPasadizo;
extern const std::string_view kCrossPasadizo;

// Room 29, "Anillo de plata": thing.
extern const std::string_view kDescAnilloDePlata;

// Room 29, "Catarata": passage to room 31.
extern const std::string_view kDescCatarata;
extern const std::string_view kCrossCatarata;
}  // namespace room29

namespace room31 {
// Room 31, "Grieta": protected door to room 32, safe only carrying "Talismán de Nieve".
extern const std::string_view kDescGrieta;
extern const std::string_view kCrossGrieta;

// Room 31, "Reja": breakable, broken by "Tenazas".
extern const std::string_view kDescReja;

// Room 31, "Escalera": passage to room 35, hidden in "Reja".
extern const std::string_view kDescEscalera;
extern const std::string_view kCrossEscalera;

// Room 31, "Sendero dorado": barred door to room 33, fatal carrying "Marmidosa".
extern const std::string_view kDescSenderoDorado;
extern const std::string_view kCrossSenderoDorado;

// Room 31, "Inscripción": thing.
extern const std::string_view kDescInscripcion;

// Room 31, "Doncella del Lago": trader who wants "Talismán de Nieve".
extern const std::string_view kDescDoncellaDelLago;
extern const std::string_view kRequestDoncellaDelLago;
extern const std::string_view kAdviceDoncellaDelLago;
}  // namespace room31

namespace room32 {
// Room 32, "Grieta": passage to room 31.
extern const std::string_view kDescGrieta;
extern const std::string_view kCrossGrieta;

// Room 32, "Marmidosa": thing.
extern const std::string_view kDescMarmidosa;
}  // namespace room32

namespace room33 {
// Room 33, "Sendero dorado": barred door to room 31, fatal carrying "Marmidosa".
extern const std::string_view kDescSenderoDorado;
extern const std::string_view kCrossSenderoDorado;

// Room 33, "Camino": passage to room 36.
extern const std::string_view kDescCamino;
extern const std::string_view kCrossCamino;
}  // namespace room33

namespace room34 {
// Room 34, "Desierto": passage to room 21.
extern const std::string_view kDescDesierto;
extern const std::string_view kCrossDesierto;

// Room 34, "Ruta de los camellos": passage to room 35.
extern const std::string_view kDescRutaDeLosCamellos;
extern const std::string_view kCrossRutaDeLosCamellos;

// Room 34, "Cubo de agua": thing.
extern const std::string_view kDescCuboDeAgua;

// Room 34, "Pordiosero": trader who wants "Bolsa".
extern const std::string_view kDescPordiosero;
extern const std::string_view kRequestPordiosero;
extern const std::string_view kAdvicePordiosero;
}  // namespace room34

namespace room35 {
// Room 35, "Ruta de los camellos": passage to room 34.
extern const std::string_view kDescRutaDeLosCamellos;
extern const std::string_view kCrossRutaDeLosCamellos;

// Room 35, "Puerta": door to room 36.
extern const std::string_view kDescPuerta;
extern const std::string_view kCrossPuerta;

// Room 35, "Rosario": thing.
extern const std::string_view kDescRosario;

// Room 35, "Obispo": trader who wants "Silla".
extern const std::string_view kDescObispo;
extern const std::string_view kRequestObispo;
extern const std::string_view kAdviceObispo;
}  // namespace room35

namespace room36 {
// Room 36, "Inscripción": thing.
extern const std::string_view kDescInscripcion;

// Room 36, "Camino": barred door to room 33, fatal carrying "Talismán de Nieve".
extern const std::string_view kDescCamino;
extern const std::string_view kCrossCamino;

// Room 36, "Puerta": door to room 35.
extern const std::string_view kDescPuerta;
extern const std::string_view kCrossPuerta;

// Room 36, "Muralla": breakable, broken by "Piedra verde".
extern const std::string_view kDescMuralla;

// Room 36, "Avenida de las flores": passage to room 37, hidden in "Muralla".
extern const std::string_view kDescAvenidaDeLasFlores;
extern const std::string_view kCrossAvenidaDeLasFlores;

// Room 36, "Escudo de Aquiles": thing.
extern const std::string_view kDescEscudoDeAquiles;
}  // namespace room36

namespace room37 {
// Room 37, "Avenida de las flores": passage to room 36.
extern const std::string_view kDescAvenidaDeLasFlores;
extern const std::string_view kCrossAvenidaDeLasFlores;

// Room 37, "Montañas": passage to room 38.
extern const std::string_view kDescMontanas;
extern const std::string_view kCrossMontanas;

// Room 37, "Camello": trader who wants "Botella de vino".
extern const std::string_view kDescCamello;
extern const std::string_view kRequestCamello;
extern const std::string_view kAdviceCamello;

// Room 37, "Bolsa de semillas": thing.
extern const std::string_view kDescBolsaDeSemillas;
}  // namespace room37

namespace room38 {
// Room 38, "Montañas": passage to room 37.
extern const std::string_view kDescMontanas;
extern const std::string_view kCrossMontanas;

// Room 38, "Precipicio": protected door to room 40, safe only carrying "Saltador".
extern const std::string_view kDescPrecipicio;
extern const std::string_view kCrossPrecipicio;

// Room 38, "Ladera": passage to room 42.
extern const std::string_view kDescLadera;
extern const std::string_view kCrossLadera;

// Room 38, "Puerta de Madera": door to room 39.
extern const std::string_view kDescPuertaDeMadera;
extern const std::string_view kCrossPuertaDeMadera;
}  // namespace room38

namespace room39 {
// Room 39, "Puerta de Madera": door to room 38.
extern const std::string_view kDescPuertaDeMadera;
extern const std::string_view kCrossPuertaDeMadera;

// Room 39, "Monje": trader who wants "Rosario".
extern const std::string_view kDescMonje;
extern const std::string_view kRequestMonje;
extern const std::string_view kAdviceMonje;
}  // namespace room39

namespace room40 {
// Room 40, "Inscripción": thing.
extern const std::string_view kDescInscripcion;

// Room 40, "Túnel": passage to room 21.
extern const std::string_view kDescTunel;
extern const std::string_view kCrossTunel;

// Room 40, "Escalera": passage to room 37.
extern const std::string_view kDescEscalera;
extern const std::string_view kCrossEscalera;

// Room 40, "Puerta de Hierro": door to room 41.
extern const std::string_view kDescPuertaDeHierro;
extern const std::string_view kCrossPuertaDeHierro;

// Room 40, "Estatua de Cristal": breakable, broken by "Corta-Cristales".
extern const std::string_view kDescEstatuaDeCristal;

// Room 40, "Horante": trader who wants "Muñeco diabólico", hidden in "Estatua de Cristal".
extern const std::string_view kDescHorante;
extern const std::string_view kRequestHorante;
extern const std::string_view kAdviceHorante;
}  // namespace room40

namespace room41 {
// Room 41, "Puerta de Hierro": door to room 40.
extern const std::string_view kDescPuertaDeHierro;
extern const std::string_view kCrossPuertaDeHierro;

// Room 41, "Sabio": trader who wants "Esqueleto de Murciélago".
extern const std::string_view kDescSabio;
extern const std::string_view kRequestSabio;
extern const std::string_view kAdviceSabio;

// Room 41, "Cinta de Moebius": thing.
extern const std::string_view kDescCintaDeMoebius;

// Room 41, "Péndulo": thing.
extern const std::string_view kDescPendulo;
}  // namespace room41

namespace room42 {
// Room 42, "Ladera": passage to room 38.
extern const std::string_view kDescLadera;
extern const std::string_view kCrossLadera;

// Room 42, "Río": protected door to room 43, safe only carrying "Cuerda".
extern const std::string_view kDescRio;
extern const std::string_view kCrossRio;

// Room 42, "Tenazas": thing.
extern const std::string_view kDescTenazas;

// Room 42, "Labrador": trader who wants "Bolsa de semillas".
extern const std::string_view kDescLabrador;
extern const std::string_view kRequestLabrador;
extern const std::string_view kAdviceLabrador;
}  // namespace room42

namespace room43 {
// Room 43, "Río": protected door to room 42, safe only carrying "Cuerda".
extern const std::string_view kDescRio;
extern const std::string_view kCrossRio;

// Room 43, "Ebano": breakable, broken by "NADA".
extern const std::string_view kDescEbano;

// Room 43, "Puerta de Hierro": door to room 47.
extern const std::string_view kDescPuertaDeHierro;
extern const std::string_view kCrossPuertaDeHierro;

// Room 43, "Escalera de Caracol": passage to room 44.
extern const std::string_view kDescEscaleraDeCaracol;
extern const std::string_view kCrossEscaleraDeCaracol;
}  // namespace room43

namespace room44 {
// Room 44, "Escalera de Caracol": passage to room 43.
extern const std::string_view kDescEscaleraDeCaracol;
extern const std::string_view kCrossEscaleraDeCaracol;

// Room 44, "Esfera": breakable, broken by "Marmidosa".
extern const std::string_view kDescEsfera;

// Room 44, "Tablilla de Madera": thing, hidden in "Esfera".
extern const std::string_view kDescTablillaDeMadera;

// Room 44, "Puerta de Cristal": riddle door to room 45.
extern const std::string_view kDescPuertaDeCristal;
extern const std::string_view kCrossPuertaDeCristal;
extern const std::string_view kQuestionPuertaDeCristal;
}  // namespace room44

namespace room45 {
// Room 45, "Puerta de Cristal": door to room 44.
extern const std::string_view kDescPuertaDeCristal;
extern const std::string_view kCrossPuertaDeCristal;

// Room 45, "Carta": breakable, broken by anything.
extern const std::string_view kDescCarta;

// Room 45, "Puerta Secreta": protected door to room 46, safe only carrying "Lienzo", hidden in
// "Carta".
extern const std::string_view kDescPuertaSecreta;
extern const std::string_view kCrossPuertaSecreta;

// Room 45, "Espejo": thing.
extern const std::string_view kDescEspejo;
}  // namespace room45

namespace room46 {
// Room 46, "Puerta Secreta": door to room 45.
extern const std::string_view kDescPuertaSecreta;
extern const std::string_view kCrossPuertaSecreta;

// Room 46, "Hija del Hechicero": serpent killed only by "Aguja".
extern const std::string_view kDescHijaDelHechicero;
extern const std::string_view kDeathHijaDelHechicero;

// Room 46, "Cáliz": thing that appears when the "Hija del Hechicero" dies.
extern const std::string_view kDescCaliz;
}  // namespace room46

namespace room47 {
// Room 47, "Puerta de Hierro": door to room 43.
extern const std::string_view kDescPuertaDeHierro;
extern const std::string_view kCrossPuertaDeHierro;

// Room 47, "Reja": door to room 48, opened by a password.
extern const std::string_view kDescReja;
extern const std::string_view kCrossReja;

// Room 47, "Puerta Gris": door to room 49.
extern const std::string_view kDescPuertaGris;
extern const std::string_view kCrossPuertaGris;

// Room 47, "Carcelero": creature killed only by "Marmidosa".
extern const std::string_view kDescCarcelero;
extern const std::string_view kDeathCarcelero;
}  // namespace room47

namespace room48 {
// Room 48, "Reja": door to room 47, opened by a password.
extern const std::string_view kDescReja;
extern const std::string_view kCrossReja;

// Room 48, "Encapuchado": trader who wants "Receta".
extern const std::string_view kDescEncapuchado;
extern const std::string_view kRequestEncapuchado;
extern const std::string_view kAdviceEncapuchado;
}  // namespace room48

namespace room49 {
// Room 49, "Puerta Gris": door to room 47.
extern const std::string_view kDescPuertaGris;
extern const std::string_view kCrossPuertaGris;

// Room 49, "Inscripción": thing.
extern const std::string_view kDescInscripcion;

// Room 49, "Arco": thing.
extern const std::string_view kDescArco;

// Room 49, "Túnel": protected door to room 14, safe only carrying "Arco".
extern const std::string_view kDescTunel;
extern const std::string_view kCrossTunel;

// Room 49, "Puerta Verde": barred door to room 50, fatal carrying "Anillo de oro".
extern const std::string_view kDescPuertaVerde;
extern const std::string_view kCrossPuertaVerde;
}  // namespace room49

namespace room50 {
// Room 50, "Puerta Verde": barred door to room 49, fatal carrying "Anillo de oro".
extern const std::string_view kDescPuertaVerde;
extern const std::string_view kCrossPuertaVerde;

// Room 50, "Puerta Azul": barred door to room 51, fatal carrying "Anillo de plata".
extern const std::string_view kDescPuertaAzul;
extern const std::string_view kCrossPuertaAzul;
}  // namespace room50

namespace room51 {
// Room 51, "Puerta Azul": barred door to room 50, fatal carrying "Anillo de plata".
extern const std::string_view kDescPuertaAzul;
extern const std::string_view kCrossPuertaAzul;

// Room 51, "Puerta Blanca": barred door to room 52, fatal carrying "Anillo de bronce".
extern const std::string_view kDescPuertaBlanca;
extern const std::string_view kCrossPuertaBlanca;
}  // namespace room51

namespace room52 {
// Room 52, "Puerta Blanca": barred door to room 51, fatal carrying "Anillo de bronce".
extern const std::string_view kDescPuertaBlanca;
extern const std::string_view kCrossPuertaBlanca;

// Room 52, "Puerta triangular": protected door to room 53, safe only carrying "Cinta de Moebius".
extern const std::string_view kDescPuertaTriangular;
extern const std::string_view kCrossPuertaTriangular;
}  // namespace room52

namespace room53 {
// Room 53, "Puerta triangular": protected door to room 52, safe only carrying "Cinta de Moebius".
extern const std::string_view kDescPuertaTriangular;
extern const std::string_view kCrossPuertaTriangular;

// Room 53, "Puente": protected door to room 54, safe only carrying "Grabado".
extern const std::string_view kDescPuente;
extern const std::string_view kCrossPuente;

// Room 53, "Muralla": breakable, broken by "NADA".
extern const std::string_view kDescMuralla;

// Room 53, "Guardián": trader who wants "Sombrero".
extern const std::string_view kDescGuardian;
extern const std::string_view kRequestGuardian;
extern const std::string_view kAdviceGuardian;
}  // namespace room53

namespace room54 {
// Room 54, "Puente": protected door to room 53, safe only carrying "Grabado".
extern const std::string_view kDescPuente;
extern const std::string_view kCrossPuente;

// Room 54, "Columna de Hielo": breakable, broken by "Antorcha".
extern const std::string_view kDescColumnaDeHielo;

// Room 54, "Puerta de Roble": riddle door to room 55, hidden in "Columna de Hielo".
extern const std::string_view kDescPuertaDeRoble;
extern const std::string_view kCrossPuertaDeRoble;
extern const std::string_view kQuestionPuertaDeRoble;
}  // namespace room54

namespace room55 {
// Room 55, "Puerta de Roble": door to room 54.
extern const std::string_view kDescPuertaDeRoble;
extern const std::string_view kCrossPuertaDeRoble;

// Room 55, "Hechicero": trader who wants "Marmidosa".
extern const std::string_view kDescHechicero;
extern const std::string_view kRequestHechicero;
extern const std::string_view kAdviceHechicero;
}  // namespace room55

}  // namespace content::world_texts
